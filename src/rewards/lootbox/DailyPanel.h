#pragma once

#include "partners/contests/PartnerContest.h"
#include "platform/widgets/SlideShow.h"
#include "rewards/lootbox/Lootbox.h"
#include "shell/navigation/Panel.h"

/// The day's loot box, with a carousel of the month's JuboLark contests.
class DailyPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SlideShow* slides MEMBER slides REQUIRED)
    Q_PROPERTY(Label* day MEMBER day REQUIRED)
    /// The line around the day's number.
    Q_PROPERTY(SceneObject* weeklength MEMBER weeklength REQUIRED)
    Q_PROPERTY(Label* reward MEMBER reward REQUIRED)
    Q_PROPERTY(Label* productname MEMBER productname REQUIRED)
    /// Holds the current contest's large tile.
    Q_PROPERTY(SceneObject* productContainer MEMBER productContainer REQUIRED)
    /// Holds a small tile per contest, of which the two neighbours show.
    Q_PROPERTY(SceneObject* otherProductContainer MEMBER OtherProductContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* productTemplate MEMBER productTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* otherProductTemplate MEMBER otherProductTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* noContestTemplate MEMBER noContestTemplate REQUIRED)

public:
    /// Lets the next user claim a box.
    static void ResetLootbox();

    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    QString GetName() const override { return "Daily"; }

    Q_INVOKABLE void OnAccept();
    Q_INVOKABLE void OnBack();

private:
    void ShowContests(std::vector<PartnerContest> contests);
    void pageCheck(int currentindex);

    SlideShow* slides = nullptr;
    Label *day = nullptr, *reward = nullptr, *productname = nullptr;
    SceneObject *weeklength = nullptr, *productContainer = nullptr, *OtherProductContainer = nullptr;
    QQmlComponent *productTemplate = nullptr, *otherProductTemplate = nullptr, *noContestTemplate = nullptr;

    Lootbox lootbox;
    std::vector<PartnerContest> contestsList;
    bool taken = false;
};
