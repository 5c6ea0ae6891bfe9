#pragma once

#include "platform/widgets/SlideShow.h"
#include "shell/navigation/Panel.h"

/// Shows its data items, each an `Announcement`, as pages. Closing it reports those that were seen.
class AnnouncementModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SceneObject* annonceContainer MEMBER annonceContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* annonceTemplate MEMBER annonceTemplate REQUIRED)
    Q_PROPERTY(Label* pageText MEMBER pageText REQUIRED)
    Q_PROPERTY(SlideShow* slides MEMBER slides REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "AnnouncementModal"; }

    Q_INVOKABLE void OnBack();

private:
    void pageCheck(int shown);

    SceneObject* annonceContainer = nullptr;
    QQmlComponent* annonceTemplate = nullptr;
    Label* pageText = nullptr;
    SlideShow* slides = nullptr;

    /// The id of each page.
    QStringList announcements;
    /// The ids seen during this showing.
    QStringList announcement_ids;
};
