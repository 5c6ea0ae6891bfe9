/*
 * Follows the player's rewards through the app: purchases, conversions, the daily box,
 * notifications and friends. The banana balance on screen serves as the checkpoint between steps,
 * since WaitForBananas holds the test until the server's answer to one step has shown. The server
 * is also used directly, to read what it has recorded or to cause an event from outside the app.
 */
#include "platform/widgets/ListContainer.h"
#include "support/Journey.h"

namespace {

class RewardsJourney : public Journey {
protected:
    void WaitForBananas(int count) {
        WaitFor([&] { return Text("bananas") == QString::number(count); },
                QString::number(count) + " bananas");
    }
    /// The names of the friends' rows, in their order, on view or not.
    QStringList Friends() const {
        QStringList names;
        for (const SceneObject* row : Find<ListContainer>("friendContainer")->Rows())
            if (const auto* name = row->findChild<Label*>("FriendText")) names << name->Text();
        return names;
    }
};

TEST_F(RewardsJourney, BuysAProductAndFindsItsCode) {
    Launch();
    SignIn();
    EnterSpace("aubelac");
    Tap("aubelac-maillot");
    Tap("Acheter");
    WaitFor([this] { return LastToast().contains("bananes"); }, "the refusal");
    Tap("J'hésite encore");
    // The refused purchase must leave the balance whole; the scarf bought next takes it from 250
    // to 210.
    EXPECT_EQ(Text("bananas"), "250");

    Tap("aubelac-echarpe");
    Tap("Acheter");
    WaitForBananas(210);
    ChooseInMenu("Mes achats");
    WaitForScreen("ShoppingPanel");
    const Json purchases = server.Get("user/jubo").at("purchases");
    // One purchase is made here, so the account has two others beforehand. An exact count also
    // keeps the loop below from passing on an empty list.
    ASSERT_EQ(purchases.size(), 3);
    for (const Json& purchase : purchases) EXPECT_TRUE(Shows(Field<QString>(purchase, "code")));
}

TEST_F(RewardsJourney, ConvertsBuysThePackAndStartsABoost) {
    Launch();
    SignIn();
    Tap("Boutique");
    Tap("Convertir mes bananes");
    Tap("OnConvertUp");
    Tap("OnConvertUp");
    Tap("Convertir");
    // The conversion takes 20 of the 250 bananas; the pack then adds 10, and so does the code,
    // which the line break submits.
    WaitForBananas(230);
    EXPECT_EQ(Config().user->ananas, 14);

    Tap("Acheter le pack");
    Tap("StandInSheet/OnAccept");
    WaitForBananas(240);
    Type("codePromo", "BANANE10\n");
    WaitForBananas(250);
    server.Post("jubohour", {{"value", true}});
    WaitFor([this] { return Shows("actuellement"); }, "the badge");
}

TEST_F(RewardsJourney, ClaimsTheLootBoxOnceInADay) {
    Launch();
    // Passing false leaves the day's box unopened, for the test to open it by its own button.
    SignIn("jubo", false);
    Tap("Ouvrir le coffre");
    WaitForScreen("HomePartnerPanel");
    WaitForBananas(255);

    QuitApp();
    Launch();
    WaitForVisible("AnnouncementModal");  // Only comes once the server has said that no box is due.
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    // Counted over both runs of the app: the second one must not claim again.
    EXPECT_EQ(server.Requests("get-lootbox").size(), 1);
}

TEST_F(RewardsJourney, APushReachesTheBannerTheBellAndTheList) {
    const auto isBellLit = [this] {
        return Find<Image>("bell")->GetSprite() == Sprite::FromArt("bell-unread");
    };
    Launch();
    SignIn();
    // Visiting the list first puts the bell out, so that its lighting below can come from the push
    // alone.
    Tap("ShowNotifsPanel");
    WaitForScreen("NotifsPanel");
    Tap("ShowHomePartner");
    EXPECT_FALSE(isBellLit());

    server.Post("notify", {{"username", "jubo"}, {"name", "Léo"}, {"info", "On se voit au stade ?"}});
    WaitForVisible("NotifBanner/NotifBubble");
    EXPECT_TRUE(isBellLit());
    Tap("ShowNotifsPanel");
    WaitForScreen("NotifsPanel");
    WaitFor([this] { return !IsVisible("NotifBanner/NotifBubble"); }, "the banner to go");
    EXPECT_TRUE(Shows("Léo: On se voit au stade ?"));
}

TEST_F(RewardsJourney, TheFriendsListShowsTheServersFriendsOnceEachAfterADeletionAndAnAddition) {
    Launch();
    SignIn();
    OpenFriends();
    ASSERT_EQ(Friends().size(), 10);
    Tap(OnFriendRow("Grincheux", "ButtonBackgroundDelete"));
    Tap("AcceptRefuseModal/OnAccept");
    WaitForToast("Grincheux ne fait plus partie de vos amis.");
    // Still ten rows after the deletion: the friend who follows on the server has moved up to fill
    // the page.
    WaitFor([this] { return !Friends().contains("Grincheux") && Friends().size() == 10; }, "Grincheux gone");

    // Marius accepts at once, and comes first in the server's list: the page after shows nobody twice.
    Type("friendInput", "Marius\n");
    WaitForToast("Demande envoyée à Marius !");
    // value(0) gives an empty string while the list has no row, so the wait goes on quietly during
    // a reload.
    WaitFor([this] { return Friends().value(0) == "Marius"; }, "Marius on view");
    ScrollToEnd("friendContainer");
    WaitFor([this] { return Friends().size() == 13; }, "the second page");
    const QStringList friends = Friends();
    EXPECT_EQ(friends, QStringList({"Marius", "lila", "Capucine", "Ninon", "Timeo", "Margaux", "Basile",
                                    "Apolline", "Noam", "Romane", "Ulysse", "Maelys", "Anatole"}));
}

}  // namespace
