/*
 * Takes pictures of the shop, the purchases, the daily boxes and the connection notice over
 * several kinds of wait. The server is part of the script: it posts events to the app, and it is
 * frozen before a request is sent so that the wait lasts long enough to be pictured. Thawing it
 * lets the pending request finish, and the test waits for that result before going on.
 */
#include "rewards/lootbox/DailyModal.h"
#include "rewards/lootbox/ReturnModal.h"
#include "support/Journey.h"
#include "support/MapWait.h"

TEST_F(Screenshots, Shop) {
    Launch();
    SignIn();
    Tap("Boutique");
    // The line break at the end submits the code from the keyboard.
    Type("codePromo", "JOKER\n");
    server.Post("jubohour", {{"value", true}});
    WaitForVisible("BoostBadge");
    Shoot("ShopPanel");
    Tap("Convertir mes bananes");
    Tap("OnConvertUp");
    Shoot("ConvertModal");
    Tap("Fermer");
    ChooseInMenu("Code partenaire");
    Shoot("CodePromoModal");
    Tap("nameSpace");
    Shoot("CodePromoModal-list");
    Press(Qt::Key_Return);
    Tap("Fermer");

    for (const auto& [entry, screen] : {std::pair("Mes achats", "ShoppingPanel"),
                                        {"Mes gains", "UserGiftPanel"},
                                        {"Mes demandes", "NotificationPanel"}}) {
        ChooseInMenu(entry);
        WaitForScreen(screen);
        Shoot(screen);
    }
    Tap("ShowNotifsPanel");
    WaitForScreen("NotifsPanel");
    Shoot("NotifsPanel");

    Tap("ShowHomePartner");
    EnterSpace("aubelac");
    const auto notify = [this](const QString& text) {
        server.Post("notify", {{"username", "jubo"}, {"name", "Léo"}, {"info", text}});
        WaitForVisible("NotifBanner/NotifBubble");
    };
    notify("On se voit au stade ?");
    Shoot("NotifManager");
    // Without this wait, the next notify could take the old banner for the new one and go on too
    // early.
    WaitFor([this] { return !IsVisible("NotifBanner/NotifBubble"); }, "the banner to go");
    Tap("aubelac-echarpe");
    notify("Tu prends l'écharpe ?");  // The modal's title and cross stay clear of it.
    Shoot("ProductModal");
}

TEST_F(Screenshots, Lootbox) {
    Launch();
    SignIn("jubo", false);
    WaitForScreen("DailyPanel");
    Tap("next");
    Shoot("DailyPanel");

    // The result is dereferenced unchecked, so the box "jour-3" must be known by this point.
    const Lootbox box = *Lootbox::Get("jour-3");
    Gui().ShowModal<DailyModal>(box);
    Shoot("DailyModal");
    Gui().HideModal<DailyModal>();
    Gui().ShowModal<ReturnModal>(box, "8");
    WaitForVisible("ReturnModal");
    Shoot("ReturnModal");
}

TEST_F(Screenshots, ConnectionNotice) {
    constexpr auto notice = "Vérifier votre connexion internet";
    // A resize reaches the content with a delay, so each change is waited for before going on. The
    // usual size is saved first and restored at the end, which leaves later steps with the window
    // they expect.
    const auto shootBothSizes = [this](const QString& name) {
        const QSize usual = Window()->size();
        ShootNow(name);
        Window()->resize(Window()->minimumSize());
        WaitFor([&] { return Window()->contentItem()->size() == Window()->minimumSize(); }, "the small size");
        Draw();
        ShootNow("small/" + name);
        Window()->resize(usual);
        WaitFor([&] { return Window()->contentItem()->size() == usual; }, "the usual size");
    };
    Launch();
    SignIn();
    Tap("Boutique");
    Tap("Convertir mes bananes");
    Tap("OnConvertUp");
    // Frozen before the tap; otherwise the reply could come before the notice.
    server.Freeze();
    Tap("Convertir");
    WaitFor([&] { return Shows(notice); }, "the notice over a locked button");
    shootBothSizes("ConnectionNotice-ConvertModal");
    server.Thaw();
    // The dialog closes when the delayed conversion succeeds, and the promo code field beneath it
    // is used next.
    WaitFor([this] { return !IsVisible("ConvertModal"); }, "the conversion");

    // A promo code, its button waiting.
    Type("codePromo", "BANANE10");
    server.Freeze();
    Tap("Valider");
    WaitFor([&] { return Shows(notice); }, "the notice over the shop");
    shootBothSizes("ConnectionNotice-ShopPanel");
    server.Thaw();
    WaitForToast("Bravo, votre code a été activé !");

    // A zone's claim that waits a second and more, before the notice.
    Tap("Carte");
    WaitForMap(*this);
    Tap("Le Parvis des Singes");
    WaitForMap(*this);
    server.Freeze();
    Tap("ClaimReward");
    // Once the button shows its own wait it is pictured at once, since the connection notice would
    // follow if the server stayed silent.
    WaitFor([this] { return Find<Graphic>("ClaimReward")->IsWaiting(); }, "the claim's wait");
    Draw();
    shootBothSizes("ControlWait-MapPanel");
    server.Thaw();
    WaitFor([this] { return !IsVisible("ClaimReward"); }, "the claim");

    // A guest's start with no server.
    ChooseInMenu("Se déconnecter");
    Tap("Logout");
    WaitForVisible("HomePartnerPanel/Se connecter");
    // The app quits before the server is killed and starts again afterwards, so this start finds
    // no server from its first request.
    QuitApp();
    server.Kill();
    StartApp();
    WaitFor([&] { return Screen() == "LoadingPanel" && Shows(notice); }, "the notice over the loading");
    shootBothSizes("ConnectionNotice-LoadingPanel");
    // Nothing is tapped here: the app has to notice the returning server and finish loading by
    // itself.
    server.Start();
    WaitForScreen("HomePartnerPanel");
}
