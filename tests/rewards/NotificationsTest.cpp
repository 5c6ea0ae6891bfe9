/*
 * Feeds notifications in through the socket double and checks what the user sees of them: the lit
 * bell, the banners over the screen, the rows of the list and, last, the desktop's own
 * notifications over D-Bus. Pushes reach the screen by socket->Push, while ShowList opens the
 * panel before it answers the request for the list. Advance moves the clock by which banners
 * expire, so the tests that run at two window sizes close their modal and let three seconds pass
 * before the next size.
 */
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include "platform/services/LocalNotifications.h"
#include "rewards/shop/ProductModal.h"
#include "support/Processes.h"
#include "support/ScreenTest.h"

namespace {

class NotificationsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    // The id is the type written as text, so two of the same type share an id; the replies checked
    // below tell the rows apart by it.
    static Json Notif(int type, const QString& info = "Salut", const QString& picture = "a1") {
        return {{"id", QString::number(type)},
                {"type", type},
                {"name", "Léo"},
                {"info", info},
                {"imagedata", picture}};
    }
    void ShowList(const std::vector<Json>& notifications) {
        Gui().Open("NotificationPanel");
        socket->Reply("api:notif-get", {{"notifs", notifications}});
    }
    bool IsBellLit() const { return Find<Image>("bell")->GetSprite() == Sprite::FromArt("bell-unread"); }
};

TEST_F(NotificationsTest, EachPushLightsTheBellAndHasABannerForThreeSeconds) {
    socket->Push("api:notif-receive", {{"notif", Notif(4)}});
    Advance(1s);
    socket->Push("api:notif-receive", {{"notif", Notif(4, "Encore")}});
    EXPECT_TRUE(IsBellLit());
    EXPECT_EQ(FindAll("NotifBubble").size(), 2);
    // Three seconds after the first push its banner has gone; the second, two seconds old,
    // remains.
    Advance(2s);
    EXPECT_EQ(Text("NotifBubble/Text"), "Léo: Encore");
    Tap("NotifBubble/Btn");

    PushUser([](User& user) { user.notif = false; });
    socket->Push("api:notif-receive", {{"notif", Notif(4)}});
    EXPECT_FALSE(IsVisible("NotifBubble"));

    socket->emitted.clear();
    application->OnFocusChanged.Raise(false);
    EXPECT_EQ(socket->Count("api:notif-has"), 0);
    application->OnFocusChanged.Raise(true);
    socket->Reply("api:notif-has", {{"success", false}});
    EXPECT_FALSE(IsBellLit());

    // Banners are still turned off here, yet the push lights the bell again, and an answer that
    // never comes leaves it lit.
    socket->Push("api:notif-receive", {{"notif", Notif(4)}});
    application->OnFocusChanged.Raise(true);
    socket->Reconnect();  // The answer is lost on the way.
    EXPECT_TRUE(IsBellLit());
}

TEST_F(NotificationsTest, BannersLeaveTheTitleAndTheCrossOfAModalInSightAndInReach) {
    SetSpace();
    AtBothSizes([&] {
        Gui().ShowModal<ProductModal>(FromJson<Products>(Json{{"id", "scarf"}, {"name", "Écharpe"}}));
        socket->Push("api:notif-receive", {{"notif", Notif(4)}});
        socket->Push("api:notif-receive", {{"notif", Notif(5, "Encore")}});
        Draw();

        SceneObject* modal = Find("ProductModal");
        const QList<Label*> labels = modal->findChildren<Label*>();
        const auto title = std::ranges::find(labels, "Vous craquez ?", &Label::Text);
        ASSERT_NE(title, labels.end());
        for (QQuickItem* control : {*title, Find<Label>("ProductModal/Fermer")}) {
            const QRectF area = control->mapRectToScene(control->boundingRect());
            for (const QQuickItem* banner : FindAll("NotifBubble"))
                EXPECT_FALSE(area.intersects(banner->mapRectToScene(banner->boundingRect())));
            // Being clear of the banners' outlines is not enough: an item lying over the modal
            // could still take the tap, so the one that would receive it must belong to the modal.
            const QQuickItem* taker = ItemAt(area.center());
            EXPECT_TRUE(taker && modal->isAncestorOf(taker));
        }
        Tap("ProductModal/Fermer");
        EXPECT_FALSE(IsVisible("ProductModal"));
        Advance(3s);
    });
}

TEST_F(NotificationsTest, AModalFitsTheRoomThatTheTopBarAndABannerLeave) {
    SetSpace();
    AtBothSizes([&] {
        Gui().ShowModal<ProductModal>(FromJson<Products>(Json{{"id", "scarf"}, {"name", "Écharpe"}}));
        Draw();
        EXPECT_THAT(CutControls("ProductModal"), testing::IsEmpty());
        socket->Push("api:notif-receive", {{"notif", Notif(4, "Tu prends l'écharpe ?")}});
        Draw();
        EXPECT_THAT(CutControls("ProductModal"), testing::IsEmpty()) << "under a banner";
        Tap("ProductModal/Fermer");
        Advance(3s);
    });
}

TEST_F(NotificationsTest, RequestsAreAnsweredFromTheirRow) {
    // Types 0 and 1 are offered an answer, type 2 is not, hence two buttons for three rows. Tap
    // takes the first match, so the refusal goes to id 0.
    ShowList({Notif(0), Notif(1), Notif(2)});
    EXPECT_EQ(FindAll("Accepter").size(), 2);
    Tap("Refuser");
    EXPECT_EQ(socket->Reply("api:notif-deny", {{"success", false}, {"message", "Patientez"}}),
              Json({{"id", "0"}}));
    EXPECT_EQ(LastToast(), "Patientez");
    // Refused, it is read again with the list, as the server still holds it.
    socket->Reply("api:notif-get", {{"notifs", {Notif(0), Notif(1), Notif(2)}}});
    EXPECT_EQ(FindAll("Accepter").size(), 2);
    Tap("Refuser");
    socket->Reply("api:notif-deny", {{"success", false}, {"message", "Trop tard"}});
    socket->Reply("api:notif-get", {{"notifs", {Notif(1), Notif(2)}}});
    EXPECT_EQ(FindAll("Accepter").size(), 1);
    // An accepted row goes at once, with no new list answered: of 1 and 2, the row of 2 is left.
    Tap("Accepter");
    EXPECT_EQ(socket->Reply("api:notif-accept", {{"success", true}}), Json({{"id", "1"}}));
    EXPECT_EQ(FindAll("NotificationRow").size(), 1);

    socket->Push("api:duel-found", {{"hash", "h"}, {"answers", {"a", "b"}}});
    EXPECT_EQ(Screen(), "DuelPanel");
    socket->Push("api:notif-receive", {{"notif", Notif(4)}});
    EXPECT_FALSE(IsVisible("NotifBubble"));
}

TEST_F(NotificationsTest, AnAcceptedFriendRequestBringsTheNewFriendIntoTheFriendsShown) {
    Gui().ShowDuelModal();
    Tap("OnDuelFriend");
    socket->Reply("api:getfriends", {{"friends", Json::array()}, {"hasMore", false}});
    ShowList({Notif(1)});
    Tap("Accepter");
    socket->Reply("api:notif-accept", {{"success", true}});
    Gui().ShowDuelModal();
    Tap("OnDuelFriend");
    const Json leo{{"id", "u2"}, {"username", "Léo"}, {"points", 1}, {"league", "gold"}, {"avatar", "a1"}};
    Json asked;
    // If the friends were not asked for again, this loop would not run and asked would stay null,
    // failing the comparison.
    while (socket->Count("api:getfriends"))
        asked = socket->Reply("api:getfriends", {{"friends", {leo}}, {"hasMore", false}});
    EXPECT_EQ(asked, Json({{"skip", 0}, {"limit", 10}}));
    EXPECT_EQ(Text("FriendText"), "Léo");
    EXPECT_FALSE(IsVisible("EmptyState"));
}

TEST_F(NotificationsTest, OnlyALongMessageWithAPictureIsShortened) {
    // The banana takes two QChars, places 40 and 41, so a cut after 40 would split it: the
    // shortened text ends after the 39 letters. At exactly 40, start + 'b' stays whole. The other
    // two rows keep the long text, one for lack of a picture, one for its type 4.
    const QString start(39, 'a'), longText = start + "🍌 fin";
    ShowList({Notif(5, longText), Notif(5, start + 'b'), Notif(5, longText, ""), Notif(4, longText)});
    QStringList texts;
    for (const QQuickItem* label : FindAll("InfoText")) texts << label->property("text").toString();
    EXPECT_THAT(texts, testing::ElementsAre(start + " ... <color=blue>Voir plus</color>", start + 'b',
                                            longText, longText));
    Tap("NotificationRow");
    EXPECT_EQ(Text("messageText"), longText);
}

TEST_F(NotificationsTest, TheBubbleListReloadsWhenPulled) {
    Tap("ShowNotifsPanel");
    socket->Reply("api:notif-get", {{"notifs", {Notif(4), Notif(5)}}});
    EXPECT_EQ(FindAll("NotifBubble").size(), 2);
    Pull("NotifBubble");
    socket->Reply("api:notif-get", {{"notifs", Json::array()}});
    EXPECT_FALSE(IsVisible("NotifBubble"));
    EXPECT_EQ(FindAll("EmptyState").size(), 1);
}

TEST_F(NotificationsTest, TheDesktopsServiceShowsThemWhereThereIsOne) {
    struct : QDBusVirtualObject {
        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
            // Notify returns its id as an unsigned 32-bit integer, hence 1u.
            bus.send(message.createReply(1u));
            // The message is stored in the thread that owns the object, whichever thread delivers
            // it, as the test reads call while it waits.
            QMetaObject::invokeMethod(this, [this, message] { call = message; });
            return true;
        }
        QDBusMessage call;
    } desktop;
    ChildProcess daemon;
    const QString address = daemon.StartAndReadLine("dbus-daemon", {"--session", "--print-address"});
    LocalNotifications notifications(QDBusConnection::connectToBus(address, "app"));

    // Nobody owns the notification service on this private bus yet, so the text has to come out as
    // a toast.
    notifications.Schedule({"Titre", "Personne n'écoute", {}, {}}, 0s);
    Advance();
    WaitFor([this] { return LastToast().contains("Personne n'écoute"); }, "the toast");

    auto bus = QDBusConnection::connectToBus(address, "desktop");
    // The object is registered before the name, so that a call reaching the new owner finds
    // something to answer it.
    ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", &desktop) &&
                bus.registerService("org.freedesktop.Notifications"));
    notifications.Schedule({"Titre", "Texte", {}, {}}, 0s);
    Advance();
    WaitFor([&] { return desktop.call.member() == "Notify"; }, "the desktop's notification");
    EXPECT_EQ(desktop.call.signature(), "susssasa{sv}i");
    // Argument 4 is the body, after the application's name, the id replaced, the icon and the
    // title.
    EXPECT_EQ(desktop.call.arguments().at(4).toString(), "Texte");
    for (const char* name : {"app", "desktop"}) QDBusConnection::disconnectFromBus(name);
}

}  // namespace
