/*
 * Walks through the shop: the product modal and its purchase, the codes bought, promo codes and
 * vouchers, the conversion of bananas and the boost badge. Product lists and codes are answered
 * over HTTP, purchases and conversions over the socket, and the analytics double records the
 * events that follow. A purchase is checked in two steps, first that a single request has left and
 * then what its reply does, because nothing counts as bought until the server has said so.
 */
#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "platform/widgets/Dropdown.h"
#include "rewards/shop/ProductModal.h"
#include "support/ScreenTest.h"

namespace {

class ShopTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    static Json Product(const char* id, const char* price) {
        return {{"id", id}, {"name", id}, {"price", price}};
    }
};

TEST_F(ShopTest, TheProductModalShowsOneProductAndWhatWouldBeLeft) {
    SetSpace();
    // The user holds 40: 15 leaves 25, 50 stops at 0 rather than -10, and a price with no number
    // in it costs nothing.
    for (const auto& [price, left] : {std::pair("15", "25"), {"50", "0"}, {"gratuit", "40"}}) {
        Gui().ShowModal<ProductModal>(FromJson<Products>(Product("scarf", price)));
        EXPECT_EQ(Text("remaining"), left + QString(" <sprite index=[0]>"));
        EXPECT_EQ(FindAll("ProductModal/scarf").size(), 1);
    }
    EXPECT_EQ(analytics->Events("product_viewed").at(0).at("product_viewed_namespace_ID"), "foot");
}

TEST_F(ShopTest, ALongStockTextLeavesTheWordBesideItWhole) {
    Window()->resize(Window()->minimumSize());
    Tap("foot");
    Json scarf = Product("scarf", "15");
    scarf["stock"] = "Plus que 12 en stock";
    http->Reply("getpartnerproducts", {{"products", {scarf, Product("cap", "20")}}});
    Draw();
    for (const QString tile : {"scarf", "cap"}) {
        const QList<Label*> labels = Find(tile)->findChildren<Label*>();
        const auto word = std::ranges::find(labels, "Disponible", &Label::Text);
        ASSERT_NE(word, labels.end());
        // implicitWidth is the room the text asks for, so a narrower label would cut or wrap the
        // word.
        EXPECT_GE((*word)->width(), (*word)->implicitWidth()) << qPrintable(tile);
    }
}

TEST_F(ShopTest, BuyingWaitsForTheServersWordAndAGuestMustSignIn) {
    Tap("foot");
    http->Reply("getpartnerproducts", {{"products", {Product("scarf", "15")}}});
    const QPoint tile = (Draw(), Find("scarf")->mapToScene({40, 40}).toPoint());
    Swipe(tile, tile + QPoint(40, 0));  // A drag is no tap, even on a tile that takes taps.
    EXPECT_FALSE(IsVisible("ProductModal"));
    Tap("scarf");
    const QPoint buy = (Draw(), Find("Acheter")->mapToScene({30, 20}).toPoint());
    Tap("Acheter");
    // The second tap goes to the same point, whatever lies there now, and must not send a second
    // request.
    TapAt(buy);
    EXPECT_EQ(socket->Reply("api:buypartnerproduct", {{"success", false}, {"message", "Épuisé"}}),
              Json({{"namespace", "foot"}, {"id", "scarf"}}));
    EXPECT_EQ(socket->Count("api:buypartnerproduct") + analytics->Count("product_bought"), 0);
    EXPECT_EQ(LastToast(), "Épuisé");

    Tap("Acheter");
    socket->Reply("api:buypartnerproduct", {{"success", true}, {"message", "Merci"}});
    EXPECT_FALSE(IsVisible("ProductModal"));
    EXPECT_EQ(analytics->Events("product_bought").at(0).at("product_bought_namespace_id"), "foot");

    Config().ClearCredentials();
    Tap("scarf");
    EXPECT_EQ(Screen(), "ConnexionPanel");
}

TEST_F(ShopTest, AReplyActsOnlyOnTheShowingThatAskedAndThePurchaseStaysLockedMeanwhile) {
    SetSpace();
    Gui().ShowModal<ProductModal>(FromJson<Products>(Product("maillot", "400")));
    Tap("Acheter");
    // Hiding the modal does not call the purchase back: its lock holds across the new showing
    // until the reply comes, and that reply then concerns nothing on screen.
    Gui().HideModal<ProductModal>();
    Gui().ShowModal<ProductModal>(FromJson<Products>(Product("echarpe", "40")));
    Tap("Acheter");
    EXPECT_EQ(socket->Count("api:buypartnerproduct"), 1)
        << "a second purchase left before the first was answered";

    socket->Reply("api:buypartnerproduct",
                  {{"success", false}, {"message", "Vous n'avez pas assez de bananes !"}});
    EXPECT_THAT(toasts, testing::IsEmpty()) << "the maillot's refusal was shown over the scarf";
    EXPECT_TRUE(IsVisible("ProductModal/echarpe"));
    Tap("Acheter");
    EXPECT_EQ(socket->Reply("api:buypartnerproduct", {{"success", true}, {"message", "Merci"}}).at("id"),
              "echarpe");
    EXPECT_FALSE(IsVisible("ProductModal"));
    EXPECT_EQ(analytics->Events("product_bought").at(0).at("product_bought_product_id"), "echarpe");
}

TEST_F(ShopTest, APurchaseUnderWayKeepsTheKeyboardOnItsButtonAndASecondEnterDoesNothing) {
    SetSpace();
    Gui().ShowModal<ProductModal>(FromJson<Products>(Product("maillot", "40")));
    Draw();
    QQuickItem* buy = Find("Acheter");
    buy->forceActiveFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
    // A button disabled while it waits would lose the active focus, and the second Enter could
    // fall on another control.
    EXPECT_EQ(Window()->activeFocusItem(), buy) << "the focus left the purchase while it waits";
    Press(Qt::Key_Return);
    EXPECT_TRUE(IsVisible("ProductModal/maillot")) << "a second Enter closed the purchase under way";
    EXPECT_EQ(socket->Count("api:buypartnerproduct"), 1);
    socket->Reply("api:buypartnerproduct", {{"success", true}, {"message", "Merci"}});
    EXPECT_FALSE(IsVisible("ProductModal"));
}

TEST_F(ShopTest, ACodeTakesTheGreenOrTheColourOfTheSpaceThatSoldIt) {
    Gui().ShowShoppingPanel();
    // Both a and b come from basket, but the status true puts green before the space's colour. The
    // space of c, gone, yields a third colour.
    http->Reply("getuserproducts", {{"products",
                                     {{{"id", "a"}, {"ns", "basket"}, {"code", "A-1"}},
                                      {{"id", "b"}, {"ns", "basket"}, {"status", true}},
                                      {{"id", "c"}, {"ns", "gone"}}}}});
    EXPECT_EQ(Text("a/Code/Text"), "A-1");
    EXPECT_EQ(Find<Graphic>("a/Code")->Color(), QColor("#0000AA"));
    EXPECT_EQ(Find<Graphic>("b/Code")->Color(), QColor("#28C672"));
    EXPECT_EQ(Find<Graphic>("c/Code")->Color(), QColor("#8BCCB3"));
}

TEST_F(ShopTest, PromoCodesAndThePackWithoutAStore) {
    // The plain Store replaces the provided one before the shop opens; with it the pack ends in a
    // toast instead of a purchase.
    Services::Provide<Store>(std::make_shared<Store>());
    Tap("Boutique");
    EXPECT_EQ(Text("Conversion/hint"), "10 bananes = 1 ananas");
    Tap("Valider");
    EXPECT_EQ(LastToast(), "Vous n'avez pas entrer de code promo.");
    for (const bool isValid : {false, true}) {
        Type("codePromo", "Joker\n");
        EXPECT_EQ(http->Reply("shop-usepromo", {{"success", isValid}}),
                  Json({{"promo", "Joker"}, {"appUUID", "u1"}}));
        EXPECT_EQ(analytics->Count("code_promo_utilisé"), isValid);
    }
    Tap("Acheter le pack");
    EXPECT_THAT(LastToast(), HasText("Aucune boutique"));
}

TEST_F(ShopTest, AVoucherIsForTheChosenSpaceOrLockedToTheCurrentOne) {
    // Set apart from the user's id so that the body below shows which one is sent as appUUID: the
    // user's u1.
    Config().appUUID = "installation";
    Gui().ShowCodePromoModal();
    Tap("nameSpace");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Type("CodePromoModal/codePromo", "POMME\n");
    EXPECT_EQ(http->Reply("shop-activate-promocode", {{"success", true}, {"message", "Bravo"}}),
              Json({{"voucher", "POMME"}, {"appUUID", "u1"}, {"namespace_id", "foot"}}));
    // The server gets the code as typed, analytics gets it in lower case.
    EXPECT_EQ(analytics->Events("influencer_code_used").at(0).at("influencer_code_used_promo_code"), "pomme");
    EXPECT_FALSE(IsVisible("CodePromoModal"));

    SetSpace("basket");
    Gui().ShowCodePromoModal();
    EXPECT_THAT(Find<Dropdown>("nameSpace")->Options(), testing::ElementsAre("Les Hérons"));
    EXPECT_FALSE(Find<Dropdown>("nameSpace")->IsInteractable());
}

TEST_F(ShopTest, AConversionNeverGoesBelowZero) {
    struct Case {
        int bananas, rate;
        QString chosen, left;
    };
    // Four taps ask for up to four. With 25 bananas at 10 each the choice stops at 2 and 5 are
    // left; a rate of 0 converts nothing. The case with 30 must stay last, as the lines after the
    // loop go on from its 3 chosen and from the toast of its fourth tap.
    for (const Case& c : {Case{25, 10, "X 2", "X5"},
                          {2, 1, "X0", "X2"},
                          {0, 10, "X0", "X0"},
                          {25, 0, "X0", "X25"},
                          {30, 10, "X 3", "X0"}}) {
        Config().user->bananas = c.bananas;
        Config().convertInfo = ConvertInfo{c.rate};
        Gui().Open("ConvertModal");
        for (int tap = 0; tap < 4; ++tap) Tap("OnConvertUp");
        EXPECT_EQ(Text("ananasText"), c.chosen);
        EXPECT_EQ(Text("currentBananaText"), c.left);
    }
    EXPECT_EQ(LastToast(), "Vous n'avez pas assez de bananes");
    Tap("OnConvertDown");
    Tap("Convertir");
    // One step down from 3 leaves 2, so 20 bananas are sent. A refusal keeps the modal open.
    EXPECT_EQ(socket->Reply("api:convert-banana", {{"success", false}, {"message", "Non"}}),
              Json({{"banana", 20}}));
    EXPECT_TRUE(IsVisible("ConvertModal"));
    TapAt({3, 3});
    EXPECT_FALSE(IsVisible("ConvertModal"));
}

TEST_F(ShopTest, TheBoostBadgeFollowsTheComponentsOfTheTimeLeft) {
    Tap("Boutique");
    const auto stamp = [](std::optional<int> minutes) {
        // The extra second is used up by the Advance(1s) before the check: -30 is written as 1799
        // seconds ago and read at 1800, which gives 0 s and not 1 s.
        return minutes
                   ? Loop::Get().Now().addSecs(*minutes * 60 + 1).toString("yyyy-MM-ddTHH:mm:ss.zzz") + 'Z'
                   : QString();
    };
    // A joker's stamp is its start and it runs two hours: 30 minutes ago leaves 1 H 30, while 90
    // minutes ago leaves half an hour, for which no badge is expected. A boost's stamp is its end,
    // so 6 hours ahead counts down from 6 H. With both, the joker's 1 H 50 is shown.
    const std::tuple<std::optional<int>, std::optional<int>, QString> cases[] = {
        {-30, {}, "1 H 30 min 0 s "},
        {-90, {}, ""},
        {-25 * 60, {}, ""},
        {{}, -6 * 60, ""},
        {{}, 6 * 60, "6 H 0 min 0 s "},
        {-10, 6 * 60, "1 H 50 min 0 s "},
        {{}, {}, ""}};
    for (const auto& [joker, boost, countdown] : cases) {
        PushUser([&, joker = joker, boost = boost](User& user) {
            user.jubojoker = stamp(joker), user.juboboost = stamp(boost);
        });
        Advance(1s);
        EXPECT_EQ(IsVisible("boostDate") ? Text("boostDate") : QString(""), countdown);
    }

    socket->Push("api:update-apihour", {{"value", true}});
    // The badge has changed by the fourth second, but the toast is due at the fifth.
    Advance(4s);
    EXPECT_EQ(Text("boostDate"), "actuellement");
    EXPECT_THAT(toasts, testing::IsEmpty());
    Advance(1s);
    EXPECT_THAT(LastToast(), HasText("l'JuboHour vient d'être activé!"));
}

}  // namespace
