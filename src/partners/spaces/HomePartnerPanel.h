#pragma once

#include "accounts/profile/UserHeader.h"
#include "platform/json/Json.h"
#include "platform/widgets/ListContainer.h"
#include "shell/navigation/Panel.h"

struct Namespace;

/// The hub: the partner spaces of one sport. After a sign-in it checks for the daily loot box, then for
/// announcements.
class HomePartnerPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserHeader* header MEMBER header REQUIRED)
    Q_PROPERTY(ListContainer* partnerContainer MEMBER partnerContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* partnerTemplate MEMBER partnerTemplate REQUIRED)
    Q_PROPERTY(SceneObject* noPartnerFootText MEMBER noPartnerFootText REQUIRED)
    Q_PROPERTY(SceneObject* noPartnerBasketText MEMBER noPartnerBasketText REQUIRED)
    Q_PROPERTY(Button* basketToggle MEMBER basketToggle REQUIRED)
    Q_PROPERTY(Button* footToggle MEMBER footToggle REQUIRED)

public:
    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnUnload() override;
    QString GetName() const override { return "HomePartner"; }

    /// Switches between the football and the basketball list.
    Q_INVOKABLE void SetGameType();
    /// Makes the next showing build the list and run both checks again.
    Q_INVOKABLE void OnResetEvents();
    Q_INVOKABLE void OnLogoutReset();

    bool announcementInitialised = false, lootboxInitialised = false;

protected:
    void Awake() override;

private:
    void Initialize();
    void SetToggleFootBasket() const;
    void resetPartnerBox();
    void Enter(const Namespace& space, const Image* picture);
    void RequestLootbox();
    void OnLootboxReply(const Json& reply);
    Routine RequestAnnouncements();

    UserHeader* header = nullptr;
    ListContainer* partnerContainer = nullptr;
    QQmlComponent* partnerTemplate = nullptr;
    SceneObject *noPartnerFootText = nullptr, *noPartnerBasketText = nullptr;
    Button *basketToggle = nullptr, *footToggle = nullptr;
    bool initialized = false;
};
