/*
 * Declares the panel that lists achievements from a container and three row templates supplied by
 * its layout. It stores no user or catalogue data, so each showing reads both afresh.
 */
#pragma once

#include "platform/widgets/ListContainer.h"
#include "shell/navigation/Panel.h"

/// The achievement catalogue, those the user has obtained first.
class AchievementPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListContainer* container MEMBER container REQUIRED)
    Q_PROPERTY(QQmlComponent* obtainedTemplate MEMBER obtainedTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* lockedTemplate MEMBER lockedTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* emptyTemplate MEMBER emptyTemplate REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "Achievement"; }

private:
    // These are null only until QML sets the required properties; OnShown uses them without a
    // test.
    ListContainer* container = nullptr;
    QQmlComponent *obtainedTemplate = nullptr, *lockedTemplate = nullptr, *emptyTemplate = nullptr;
};
