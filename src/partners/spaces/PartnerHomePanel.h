#pragma once

#include "accounts/profile/UserHeader.h"
#include "platform/json/Json.h"
#include "platform/widgets/ListContainer.h"
#include "shell/navigation/Pager.h"
#include "shell/navigation/Panel.h"

/// The home of the current partner space: its products or its contests, and its news.
class PartnerHomePanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)
    Q_PROPERTY(Image* logoImage MEMBER logoImage REQUIRED)
    Q_PROPERTY(Image* backgroundImage MEMBER backgroundImage REQUIRED)
    Q_PROPERTY(Button* changingBtn MEMBER ChangingBtn REQUIRED)
    Q_PROPERTY(ListContainer* actuContainer MEMBER actuContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* actuTemplate MEMBER actuTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* productTemplate MEMBER productTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* contestTemplate MEMBER contestTemplate REQUIRED)
    Q_PROPERTY(ListContainer* productContainer MEMBER productContainer REQUIRED)
    Q_PROPERTY(SceneObject* noActu MEMBER noActu REQUIRED)
    Q_PROPERTY(SceneObject* noProduct MEMBER noProduct REQUIRED)
    Q_PROPERTY(SceneObject* noContests MEMBER noContests REQUIRED)
    Q_PROPERTY(bool showProduct MEMBER showProduct NOTIFY listChanged)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnUnload() override;
    QString GetName() const override { return "PartnerHome"; }

    Q_INVOKABLE void ChangeProductAndContests();
    Q_INVOKABLE void OnContestCloseup();
    Q_INVOKABLE void onScrollBarValueChange(double value);
    Q_INVOKABLE void OnPullRefresh();

    /// The user's participations have changed, so the next showing loads the contests again.
    static void OnContestsChanged();

    /// The current space's content is loaded or loading.
    bool initialized = false;

signals:
    void listChanged();

private:
    void LoadPartnerContent();
    Routine ChangeLoadingText();
    void LoadList(bool products);
    void OnListReply(const Json& reply);
    void LoadNews(const Pager::Page& page, bool pulled);
    void OnNewsReply(const Json& reply, const Pager::Page& page);

    UserHeader* header = nullptr;
    Image *logoImage = nullptr, *backgroundImage = nullptr;
    Button* ChangingBtn = nullptr;
    ListContainer *actuContainer = nullptr, *productContainer = nullptr;
    QQmlComponent *actuTemplate = nullptr, *productTemplate = nullptr, *contestTemplate = nullptr;
    SceneObject *noActu = nullptr, *noProduct = nullptr, *noContests = nullptr;

    QString loadedSpace;
    bool showProduct = false, contestsOutdated = false;
    /// Counts the loads of the products/contests list, so that a reply for an earlier one is dropped.
    int listRun = 0;
    Pager news{2};
    RoutineHandle loadingText;
};
