#pragma once

#include "shell/navigation/PagedModal.h"

/// Shows its data items, each an `Announcement`, as pages. Closing it reports those that were seen.
class AnnouncementModal : public PagedModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* annonceTemplate MEMBER annonceTemplate REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "AnnouncementModal"; }
    void OnBack() override;

protected:
    void pageCheck(int pageIndex) override;
    QString PageWord() const override { return "Annonce"; }

private:
    QQmlComponent* annonceTemplate = nullptr;
    /// The id of each page.
    QStringList announcements;
    /// The ids seen during this showing.
    QStringList announcement_ids;
};
