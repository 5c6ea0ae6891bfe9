#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/ListContainer.h"
#include "shell/util/Singleton.h"

struct Notifs;

/// The device's notifications, the top bar's bell, and the banner of a notification that has just been
/// pushed.
class NotifManager : public SceneObject, public Singleton<NotifManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListContainer* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* notifsTemplate MEMBER notifsTemplate REQUIRED)
    Q_PROPERTY(Image* currentNotifImage MEMBER currentNotifImage REQUIRED)
    Q_PROPERTY(QString normalImage MEMBER normalImage REQUIRED)
    Q_PROPERTY(QString notifImage MEMBER notifImage REQUIRED)

public:
    void SendNotifications(const QString& title, const QString& text, const QString& LargeIcon,
                           Seconds delay) const;

    /// When the app gains the focus, asks the server whether anything is unread.
    void OnGetIfNotif(bool focus);
    void ShowBellIcon() {
        currentNotifImage->SetSprite(Sprite::FromArt(notifImage));
        currentNotifImage->SetCaption("Non lues");
    }
    void Read() {
        currentNotifImage->SetSprite(Sprite::FromArt(normalImage));
        currentNotifImage->SetCaption({});
    }

    /// A banner for three seconds; none during a duel.
    void Show(const Notifs& notif);

protected:
    void Awake() override { Register(); }
    void Start() override;

private:
    ListContainer* container = nullptr;
    QQmlComponent* notifsTemplate = nullptr;
    Image* currentNotifImage = nullptr;
    QString normalImage, notifImage;
};
