#pragma once

#include "platform/widgets/ListContainer.h"
#include "shell/navigation/Panel.h"

struct Notifs;

/// The user's notifications, asked for again at every showing and every pull.
class NotificationList : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListContainer* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* noNotifTemplate MEMBER noNotifTemplate REQUIRED)

public:
    void OnShow(const Datas&, Callback callback) override { Load(callback); }
    Q_INVOKABLE void OnPullRefresh() { Load({}); }

protected:
    virtual void AddRow(const Notifs& notification) = 0;
    ListContainer* container = nullptr;

private:
    void Load(Callback callback);
    QQmlComponent* noNotifTemplate = nullptr;
};

/// The bell's list: Jubo tells each notification in a bubble.
class NotifsPanel : public NotificationList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* notifsTemplate MEMBER notifsTemplate REQUIRED)

public:
    QString GetName() const override { return "Notifs"; }

private:
    void AddRow(const Notifs& notification) override;
    QQmlComponent* notifsTemplate = nullptr;
};

/// The full list, where requests are answered. An accepted duel opens from here.
class NotificationPanel : public NotificationList {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* notifTemplateNormal MEMBER notifTemplateNormal REQUIRED)
    Q_PROPERTY(QQmlComponent* notifTemplateAccept MEMBER notifTemplateAccept REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Notification"; }

private:
    void AddRow(const Notifs& notification) override;
    QQmlComponent *notifTemplateNormal = nullptr, *notifTemplateAccept = nullptr;
};
