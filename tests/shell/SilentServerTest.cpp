/*
 * Checks what the player is told, and what is sent again, when the server stays silent or a reply
 * is lost. Take removes a recorded request from the fake transport, and the test then ends it with
 * GiveNoResponse, for one that never left, or with Lose, for one whose outcome is unknown. A lost
 * change is not repeated: the player's record is loaded afresh and compared with the earlier
 * balance. Reads are repeated until their patience runs out. The tests therefore alternate between
 * losing a request, advancing the clock and answering the refresh that follows.
 */
#include "partners/contests/Contest.h"
#include "partners/contests/JuboContestModal.h"
#include "platform/widgets/ListContainer.h"
#include "rewards/shop/ProductModal.h"
#include "shell/link/InFlight.h"
#include "shell/loading/LoadingPanel.h"
#include "support/ScreenTest.h"

namespace {

class SilentServerTest : public ScreenTest {
protected:
    static constexpr auto Notice = "Vérifier votre connexion internet";
    // Told when the outcome stays unknown but the refresh succeeded; a refresh that fails ends
    // with another sentence, spelled out in the tests below.
    static constexpr auto Told =
        "La connexion a été perdue avant la réponse du serveur. Votre solde a été mis à jour.";

    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
        SetSpace();
    }
    /// Answers the refresh of the player's record with the server's figure.
    void AnswerRefresh(int bananas, int ananas = 3) {
        ASSERT_EQ(http->Count("loading"), 1) << "the player's record is asked for";
        // Three parts are announced but only the user's part is answered, so the record has to
        // take effect as soon as it arrives. It starts from the current user, which leaves
        // everything but the two balances unchanged.
        http->Reply("loading", {{"numberToLoad", 3}, {"hash", "fresh"}});
        User user = Config().RequireUser();
        user.bananas = bananas;
        user.ananas = ananas;
        http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(user))}});
        Advance();
    }
    /// Lets that long pass on a server that takes every request and answers none but the refreshes of
    /// the player's record; each sending of `httpRead` ends as the transport gives it up.
    void LeaveUnanswered(Seconds duration, const QString& httpRead = {}) {
        for (Seconds spent{}; spent < duration; spent += 1s) {
            if (!httpRead.isEmpty() && http->Count(httpRead)) http->Take(httpRead).Lose();
            // Dropping the link leads to a refresh on the next connection. Answering it with the
            // present bananas keeps it from adding a failure of its own; the pineapples go back to
            // the default of 3.
            if (http->Count("loading")) AnswerRefresh(Config().RequireUser().bananas);
            Advance(1s);
        }
    }
    void OpenProduct() {
        Gui().ShowModal<ProductModal>(
            FromJson<Products>(Json{{"id", "scarf"}, {"name", "scarf"}, {"price", "15"}}));
    }
    /// Whether the notice is on view and lies over no control that the player can see.
    bool NoticeCoversNothing() {
        Draw();
        const auto strips = FindAll("connectionStrip");
        if (strips.empty()) return false;
        const QRectF area = strips.front()->mapRectToScene(strips.front()->boundingRect());
        // Counts the visible buttons met, so that a scene without any cannot pass for one where
        // the notice covers nothing.
        int controls = 0;
        // Walks the item tree and skips a hidden item with all its children. Both rectangles are
        // in scene coordinates, since items with different parents could not be compared
        // otherwise. The first overlap reports the button's name and ends the walk.
        const std::function<bool(QQuickItem*)> clear = [&](QQuickItem* item) {
            if (!item->isVisible()) return true;
            if (qobject_cast<const Button*>(item) && ++controls &&
                area.intersects(item->mapRectToScene(item->boundingRect())))
                return ADD_FAILURE() << "over " << qPrintable(item->objectName()), false;
            return std::ranges::all_of(item->childItems(), clear);
        };
        return clear(Window()->contentItem()) && controls > 0;
    }
};

TEST_F(SilentServerTest, AChangeIsSentAgainOnlyWhenItSurelyNeverLeft) {
    for (const auto& [name, isChange] : {std::pair("getcontests", false),
                                         {"participatecontest", true},
                                         {"trivia-answer", true},
                                         {"getleaderboard", false},
                                         {"partnerwishlistvote", true}}) {
        SCOPED_TRACE(name);
        int replies = 0;
        Http().SendHTTPRequestAsJSON(name, {{"appUUID", "u1"}}, &listener,
                                     [&](const HTTPResponse&) { ++replies; });
        // A request that never left cannot have changed anything on the server, so reads and
        // changes alike are sent again within a second.
        http->Take(name).GiveNoResponse();
        Advance(1s);
        ASSERT_EQ(http->Count(name), 1) << "it never left, so it goes again";

        const auto sent = http->Take(name);
        EXPECT_EQ(sent.patience >= 60s, isChange) << "a change waits minutes while its connection holds";
        EXPECT_EQ(sent.connection == HttpTransport::Connection::Fresh, isChange)
            << "a change is never written on a connection that the server may be closing";
        // From here the server may have acted on the request. A read goes again within the minute,
        // whereas a change is followed by a refresh of the record and its handler is never called.
        sent.Lose();
        Advance(60s);
        EXPECT_EQ(http->Count(name), isChange ? 0 : 1);
        if (isChange) {
            AnswerRefresh(37);
            EXPECT_EQ(Text("HomePartnerPanel/bananas"), "37");
        } else {
            http->Reply(name, {{"success", true}});
        }
        EXPECT_EQ(replies, isChange ? 0 : 1) << "an unknown outcome is not told as a failure";
    }
}

TEST_F(SilentServerTest, APurchaseOrConversionWhoseReplyIsLostEndsAsTheServerEndedIt) {
    // The balances are those that the server reports after the loss, from a start of 40 bananas
    // and 3 pineapples. A conversion takes 10 bananas for 1 pineapple, so 30 and 4 mean done, 40
    // and 3 mean not done, and 38 and 3 fit neither. A purchase at 15 leaves 25 when done, while
    // 30 shows that 10 went elsewhere and settles nothing. The flag done also says whether the
    // modal closes.
    struct Case {
        const char *request, *button;
        bool done;
        int bananas, ananas;
        const char* told;
    };
    const Case cases[] = {
        {"api:convert-banana", "ConvertModal/Convertir", true, 30, 4,
         "Vos 10 bananes ont bien été converties en 1 ananas."},
        {"api:convert-banana", "ConvertModal/Convertir", false, 40, 3,
         "La conversion n'a pas été faite. Vous pouvez réessayer."},
        {"api:convert-banana", "ConvertModal/Convertir", false, 38, 3,
         "Nous ne pouvons pas savoir si la conversion a été faite. Votre solde est à jour."},
        // A code of 10 bananas was activated meanwhile: the pineapple tells the conversion.
        {"api:convert-banana", "ConvertModal/Convertir", true, 40, 4,
         "Vos 10 bananes ont bien été converties en 1 ananas."},
        {"api:buypartnerproduct", "ProductModal/Acheter", true, 25, 3,
         "Votre achat a bien été effectué : retrouvez « scarf » dans vos achats."},
        {"api:buypartnerproduct", "ProductModal/Acheter", false, 40, 3,
         "Votre achat n'a pas été effectué. Vous pouvez réessayer."},
        {"api:buypartnerproduct", "ProductModal/Acheter", false, 30, 3,
         "Nous ne pouvons pas savoir si votre achat a été effectué. Votre solde et le stock sont à jour : "
         "vérifiez vos achats avant de réessayer."},
    };
    for (const auto& [request, button, done, bananas, ananas, told] : cases) {
        SCOPED_TRACE(told);
        PushUser([](User& user) { user.bananas = 40, user.ananas = 3; });
        const bool isPurchase = QString(request) == "api:buypartnerproduct";
        if (isPurchase) {
            OpenProduct();
        } else {
            Gui().Open("ConvertModal");
            Tap("OnConvertUp");
        }
        Tap(button);
        ASSERT_EQ(socket->Count(request), 1);
        // Cuts the link after the request was sent, so its reply can no longer come. Nothing may
        // be announced until the record has been read again.
        socket->SetConnected(false);
        Advance(1s);
        EXPECT_THAT(toasts, testing::IsEmpty()) << "its outcome is unknown";
        EXPECT_FALSE(Find<Button>(button)->IsInteractable());
        socket->SetConnected(true);
        AnswerRefresh(bananas, ananas);
        // The balance alone does not settle a purchase. The player's products and the partner's
        // are read as well, and the button stays disabled until both have arrived.
        if (isPurchase) {
            EXPECT_FALSE(Find<Button>(button)->IsInteractable()) << "until the products are known";
            const Json scarf{
                {"id", "purchase-9"}, {"name", "scarf"}, {"status", true}, {"ns", "foot"}, {"code", "X"}};
            http->Reply("getuserproducts", {{"products", done ? Json::array({scarf}) : Json::array()}});
            EXPECT_EQ(
                http->Reply(
                    "getpartnerproducts",
                    {{"products",
                      {{{"id", "scarf"}, {"name", "scarf"}, {"price", "15"}, {"stock", "Plus que 2"}}}}}),
                Json({{"namespace", "foot"}}));
        }
        EXPECT_EQ(socket->Count(request), 1) << "never sent again";
        // The fake still holds the first sending. Removing it lets the next case start from zero
        // and expect a count of 1 again.
        socket->Take(request);
        EXPECT_THAT(toasts, testing::ElementsAre(told));
        toasts.clear();
        EXPECT_EQ(Text("bananas"), QString::number(bananas)) << "the server's figures";
        const QString modal = QString(button).section('/', 0, 0);
        EXPECT_EQ(IsVisible(modal), !done) << "it closes as after a success";
        if (done) continue;
        EXPECT_TRUE(Find<Button>(button)->IsInteractable()) << "it may be tried again";
        // What another try would leave, worked out from the fresh balance: 40 - 15 = 25 for a
        // purchase, or 38 - 10 = 28 for a conversion.
        const int left = bananas - (isPurchase ? 15 : 10);
        EXPECT_THAT(Text(isPurchase ? "remaining" : "currentBananaText"), HasText(QString::number(left)));
        if (isPurchase) EXPECT_EQ(Text("DisponibleText"), "Plus que 2");
        Gui().HideModal(modal);
    }
    // A reconnection with nothing lost brings the record up to date too, silently.
    socket->SetConnected(false);
    // No request is on its way this time, so the refresh comes from the reconnection itself.
    socket->SetConnected(true);
    AnswerRefresh(12);
    EXPECT_EQ(Text("bananas"), "12");
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(SilentServerTest, AChangeThatWaitsForTheLinkIsWithdrawnWhenItIsGivenUpAndNeverLeaves) {
    constexpr auto Convert = "ConvertModal/Convertir", Converted = "api:convert-banana";
    PushUser([](User& user) { user.bananas = 40, user.ananas = 3; });
    socket->SetConnected(false);
    Gui().Open("ConvertModal");
    Tap("OnConvertUp");
    Tap(Convert);
    // Stops one second short of the limit; the 2 seconds added below go past it. The link is down
    // throughout, so the change has surely not left and can be reported as not done, with no doubt
    // about the balance.
    LeaveUnanswered(ChangePatience - 1s);
    EXPECT_FALSE(Find<Button>(Convert)->IsInteractable()) << "it waits for the link";
    EXPECT_THAT(toasts, testing::IsEmpty());
    LeaveUnanswered(2s);
    EXPECT_THAT(toasts, testing::ElementsAre("La conversion n'a pas été faite. Vous pouvez réessayer."));
    EXPECT_TRUE(Find<Button>(Convert)->IsInteractable()) << "it may be tried again";
    EXPECT_EQ(Text("bananas"), "40");

    // Tapped while the link is still down, so this second change waits too. On connection the
    // count of 1 shows that it leaves alone, without the one given up before.
    Tap(Convert);
    socket->SetConnected(true);
    AnswerRefresh(40);
    EXPECT_EQ(socket->Count(Converted), 1) << "what was given up never leaves";
    socket->Reply(Converted, {{"success", true}});
    EXPECT_FALSE(IsVisible("ConvertModal"));
}

TEST_F(SilentServerTest, AParticipationWhoseResponseIsLostEndsAsTheServerEndedIt) {
    // Two participations at 3 bananas each, staked from 40.
    const struct {
        // The balance that the server reports after the loss. Two stakes of 3 make 6, so 40 - 6 =
        // 34 means that both were taken and 40 that neither was. At 31, 9 bananas have gone, which
        // the stakes do not explain.
        int bananas;
        bool done;
        const char* told;
    } cases[] = {
        {34, true, "Vos 2 participations ont bien été prises en compte : vous avez misé 6 bananes."},
        {40, false, "Votre participation n'a pas été prise en compte. Vous pouvez réessayer."},
        {31, false,
         "Nous ne pouvons pas savoir si votre participation a été prise en compte. Votre solde est à jour : "
         "vérifiez vos participations avant de réessayer."},
    };
    for (const auto& [bananas, done, told] : cases) {
        SCOPED_TRACE(told);
        PushUser([](User& user) { user.bananas = 40; });
        // The analytics count runs on from one case to the next, so each case compares with the
        // figure it started from.
        const int logged = analytics->Count("contest_participation");
        Gui().ShowModal<JuboContestModal>(FromJson<Contest>(Json{{"id", "lot"},
                                                                 {"name", "lot"},
                                                                 {"dateStart", "2024-03-01T00:00:00.000Z"},
                                                                 {"dateEnd", "2024-04-01T00:00:00.000Z"},
                                                                 {"type", "Normal"},
                                                                 {"ns", "own"}}));
        Tap("AddPart");
        Tap("AddPart");
        Tap("OnParticipate");
        http->Take("participatecontest").Lose();
        Advance(1s);
        EXPECT_FALSE(Find<Button>("OnParticipate")->IsInteractable()) << "until the record is fresh";
        AnswerRefresh(bananas);
        EXPECT_EQ(http->Count("participatecontest"), 0) << "never sent again";
        EXPECT_THAT(toasts, testing::ElementsAre(told));
        toasts.clear();
        EXPECT_EQ(IsVisible("JuboContestModal"), !done) << "it closes as after a success";
        EXPECT_EQ(analytics->Count("contest_participation"), logged + (done ? 1 : 0));
        if (done) continue;
        EXPECT_TRUE(Find<Button>("OnParticipate")->IsInteractable()) << "it may be tried again";
        // The two stakes stay selected after a failure, so the modal shows what they would leave
        // of the fresh balance: 34 from 40, or 25 from 31.
        EXPECT_EQ(Text("JuboContestModal/bananas"), InBananas(bananas - 6)) << "the server's figures";
        Gui().HideModal("JuboContestModal");
    }
}

TEST_F(SilentServerTest, AQuizAnswerWhoseResponseIsLostSaysItCannotTellWithTheFreshBalance) {
    PushUser([](User& user) { user.bananas = 40; });
    Gui().ShowHome();
    Tap("Jouer");
    Tap("Quiz");
    http->Reply(
        "trivia-request",
        {{"success", true},
         {"trivia", {{"question", "Combien ?"}, {"question_correct", 1}, {"answers", {"Un", "Deux"}}}}});
    Tap("Deux");
    http->Take("trivia-answer").Lose();
    Advance(1s);
    // The next question is held back until the balance is fresh.
    EXPECT_FALSE(IsVisible("again"));
    // A right answer pays a banana, but the balance may have moved for other reasons: no read can tell.
    AnswerRefresh(41);
    EXPECT_EQ(http->Count("trivia-answer"), 0) << "never sent again";
    EXPECT_THAT(toasts,
                testing::ElementsAre("Nous ne pouvons pas savoir si votre réponse a été prise en compte. "
                                     "Votre solde est à jour."));
    EXPECT_EQ(Text("answer2"), "Deux") << "no verdict that the server did not give";
    EXPECT_TRUE(IsVisible("again")) << "the next question is offered";
    Tap("ShowHomePartner");
    EXPECT_EQ(Screen(), "HomePartnerPanel") << "the question is over: leaving asks nothing";
    EXPECT_EQ(Text("HomePartnerPanel/bananas"), "41") << "the server's balance";
}

TEST_F(SilentServerTest, ASocketReadLeftUnansweredIsSentAgainUntilNobodyWaitsForIt) {
    const QString read = "api:notif-get";
    int replies = 0;
    auto asker = std::make_unique<QObject>();
    Socket().Emit(read, Json::object(), asker.get(), [&](const Json&) { ++replies; });
    // A reply becomes overdue between this point and 31 seconds, so the two waits enclose the
    // limit.
    Advance(29s);
    EXPECT_EQ(socket->Count(read), 1);
    Advance(2s);
    // The link looked up all along: a reply that may still come on it would pass for the next one's.
    EXPECT_EQ(socket->reconnections, 1) << "the link is dropped and connects again";
    ASSERT_EQ(socket->Count(read), 2) << "and it is sent again there";
    AnswerRefresh(40);
    // Removes the sending made on the dropped link, so that the reply answers the one made on the
    // new connection. The handler must then run exactly once.
    socket->Take(read);
    socket->Reply(read, Json::object());
    EXPECT_EQ(replies, 1);

    const Seconds asked = Loop::Get().RealTime();
    Socket().Emit(read, Json::object(), asker.get(), [&](const Json&) { ++replies; });
    // Taken out at once, so that a later count above 0 can only mean a new sending.
    socket->Take(read);
    asker.reset();
    // The link is dropped again although the asker is gone, which is why a refresh has to be
    // answered next. The read itself must not follow on the new connection.
    Advance(31s);
    AnswerRefresh(40);
    EXPECT_EQ(socket->Count(read), 0) << "nobody waits for it any more";
    EXPECT_NE(Socket().AwaitedSince(asked), asked) << "nor is it anybody's wait";
    socket->SetConnected(false);
    socket->SetConnected(true);
    EXPECT_EQ(socket->Count(read), 0) << "nor sent on the next connection";
}

TEST_F(SilentServerTest, AReadThatThePlayerStillWaitsForEndsWithAWordWhenTheServerNeverAnswersIt) {
    constexpr auto GivenUp = "Le serveur ne répond pas. Veuillez réessayer plus tard.";
    for (const bool overSocket : {true, false}) {
        SCOPED_TRACE(overSocket ? "socket, the link up all along" : "HTTP");
        const QString read = overSocket ? "api:getfriends" : "getleaderboard";
        const auto sendings = [&] { return overSocket ? socket->Count(read) : http->Count(read); };
        toasts.clear();
        Busy().Show("Chargement en cours...");
        InFlight wait;
        int replies = 0;
        // The handler carries the hold, so IsHeld turns false once the handler is destroyed, even
        // if it was never called. It takes its argument as auto because a socket reply and an HTTP
        // response have different types.
        const auto handler = [&] { return [&, held = wait.Hold()](const auto&) { ++replies; }; };
        if (overSocket)
            Socket().Emit(read, {{"skip", 0}}, &listener, handler());
        else
            Http().SendHTTPRequestAsJSON(read, {}, &listener, handler());
        const Seconds asked = Loop::Get().RealTime();
        const auto silence = [&](Seconds duration) { LeaveUnanswered(duration, overSocket ? "" : read); };
        silence(70s);
        EXPECT_THAT(toasts, testing::IsEmpty()) << "a server frozen for a minute costs nothing";
        EXPECT_TRUE(wait.IsHeld());
        EXPECT_TRUE(Busy().IsShown());
        // Brings the total to ReadPatience plus UsualPatience: a try begun just before the read is
        // given up may still need the whole of its own patience to end.
        silence(ReadPatience - 70s + HttpTransport::UsualPatience);
        EXPECT_THAT(toasts, testing::ElementsAre(GivenUp));
        EXPECT_FALSE(wait.IsHeld()) << "what its handler held is let go";
        EXPECT_FALSE(Busy().IsShown()) << "nor veiled";
        EXPECT_FALSE(Socket().AwaitedSince(asked));
        EXPECT_FALSE(Http().SilentSince());
        EXPECT_EQ(replies, 0);
        // Socket sendings stay recorded, so the first one and 3 reconnections make at least 4.
        // Over HTTP each sending is taken out and lost during the silence, hence the count of 0
        // expected further down.
        if (overSocket) {
            EXPECT_GE(socket->reconnections, 3) << "the link is dropped each time the reply is overdue";
            EXPECT_GE(sendings(), 4) << "and the read goes again on each new connection";
        }
        const int sent = sendings();
        silence(60s);
        EXPECT_EQ(sendings(), sent) << "no longer sent";
        if (!overSocket) EXPECT_EQ(sent, 0);
        EXPECT_THAT(toasts, testing::ElementsAre(GivenUp));
        if (overSocket)
            while (socket->Count(read)) socket->Take(read);
    }
}

TEST_F(SilentServerTest, APageThatTheServerNeverSendsLetsGoOfItsSpinnerAndIsAskedAgainByThePull) {
    Gui().ShowDuelModal();
    Tap("OnDuelFriend");
    Json friends = Json::array();
    for (const std::string name : {"ami0", "ami1", "ami2", "ami3", "ami4", "ami5", "ami6", "ami7"})
        friends.push_back(
            {{"id", name}, {"username", name}, {"points", 1}, {"league", "gold"}, {"avatar", "a1"}});
    socket->Reply("api:getfriends", {{"friends", friends}, {"hasMore", true}});
    // Reaching the end of the 8 rows asks for the next page, since hasMore was true. This is the
    // request that is never answered.
    ScrollToEnd("friendContainer");
    const auto* list = Find<ListContainer>("friendContainer");
    ASSERT_TRUE(list->IsLoading());
    LeaveUnanswered(ReadPatience + HttpTransport::UsualPatience);
    EXPECT_FALSE(list->IsLoading());
    EXPECT_EQ(LastToast(), "Le serveur ne répond pas. Veuillez réessayer plus tard.");
    EXPECT_EQ(FindAll("FriendText").size(), 8) << "the rows that came stay";
    while (socket->Count("api:getfriends")) socket->Take("api:getfriends");
    // The unanswered sendings were removed first, so the reply goes to the request made by the
    // pull. Its skip of 0 shows that the list starts over rather than asking for the missing page.
    Pull("friendContainer");
    EXPECT_EQ(socket->Reply("api:getfriends", {{"friends", friends}, {"hasMore", false}}),
              Json({{"skip", 0}, {"limit", 10}}));
    EXPECT_FALSE(list->IsLoading());
}

TEST_F(SilentServerTest, ARefreshThatTheServerNeverAnswersEndsAsAFailedOneAndLetsTheChangeGo) {
    InFlight participation;
    Http().SendHTTPRequestAsJSON("participatecontest", {{"id", "c1"}}, &listener,
                                 [held = participation.Hold()](const HTTPResponse&) {});
    http->Take("participatecontest").Lose();
    // LeaveUnanswered cannot serve here because it answers the refreshes. This loop loses each of
    // them, until the refresh is given up and the change's handler is let go.
    for (Seconds spent{}; spent < ReadPatience + HttpTransport::UsualPatience; spent += 1s) {
        if (http->Count("loading")) http->Take("loading").Lose();
        Advance(1s);
    }
    EXPECT_FALSE(participation.IsHeld());
    EXPECT_THAT(toasts, testing::ElementsAre("La connexion a été perdue avant la réponse du serveur. Votre "
                                             "solde n'a pas pu être mis à jour."));
    socket->SetConnected(false);
    socket->SetConnected(true);
    AnswerRefresh(35);
    EXPECT_EQ(Text("bananas"), "35") << "asked again at the next connection";
}

TEST_F(SilentServerTest, TheRefreshAfterALostReplySaysOnlyWhatIsTrueAndEndsOnlyTheWaitItSettles) {
    const auto loseUnderTheOverlay = [this] {
        // The overlay must be up before the change is sent, as that is what ties it to this change
        // and lets the refresh take it down.
        Busy().Show("Participation");
        Http().SendHTTPRequestAsJSON("participatecontest", {{"id", "c1"}}, &listener,
                                     [](const HTTPResponse&) {});
        http->Take("participatecontest").Lose();
        Advance();
    };
    // The overlay that covered the change is its wait, and ends with it.
    loseUnderTheOverlay();
    AnswerRefresh(37);
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_EQ(LastToast(), Told);

    // A wait that began since is another's.
    loseUnderTheOverlay();
    // Hiding and showing again starts a new wait. The refresh belongs to the older one and must
    // leave this overlay alone.
    Busy().Hide();
    Busy().Show("Chargement de la page...");
    AnswerRefresh(36);
    EXPECT_TRUE(Busy().IsShown()) << "the later wait keeps its veil";
    Busy().Hide();

    // A refresh that brings no record says so, and is asked again with the next connection.
    toasts.clear();
    loseUnderTheOverlay();
    // Announces a single part, and that part is not the user's. The loading is then complete
    // without a record, which has to count as a failure even though the server answered.
    http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
    http->Reply("loading/0", {{"key", "avatars"}, {"value", "[]"}});
    EXPECT_THAT(toasts,
                testing::ElementsAre(
                    "La connexion a été perdue avant la réponse du serveur. Votre solde n'a pas pu être "
                    "mis à jour."));
    EXPECT_FALSE(Busy().IsShown());
    socket->SetConnected(false);
    socket->SetConnected(true);
    AnswerRefresh(35);
    EXPECT_EQ(Text("bananas"), "35");
}

TEST_F(SilentServerTest, APlayersOwnWaitSaysSoWhereItCoversNoControl) {
    OpenProduct();
    Tap("Acheter");
    // The notice comes after about 10 seconds: absent at 9.5, present at 10.5. The reply to the
    // purchase takes it away at once, even though it is a refusal.
    Advance(9.5s);
    EXPECT_FALSE(Shows(Notice));
    Advance(1s);
    EXPECT_TRUE(Shows(Notice));
    EXPECT_TRUE(NoticeCoversNothing());
    socket->Reply("api:buypartnerproduct", {{"success", false}, {"message", "Non"}});
    EXPECT_FALSE(Shows(Notice));
    Gui().HideModal<ProductModal>();

    // A guest's start, with no server.
    Config().ClearCredentials();
    // With the credentials and the user both gone, the loading screen starts as for a guest.
    Config().user.reset();
    Gui().ShowPanel<LoadingPanel>();
    Advance();
    for (int second = 0; second < 10; ++second) {
        // Each try fails without leaving, so the wait has to be counted across the tries and not
        // from the latest one.
        if (http->Count("loading")) http->Take("loading").GiveNoResponse();
        Advance(1s);
    }
    EXPECT_EQ(Screen(), "LoadingPanel");
    EXPECT_TRUE(Shows(Notice));
    EXPECT_TRUE(NoticeCoversNothing());
    Advance(5s);
    FinishLoading();
    EXPECT_FALSE(Shows(Notice));

    // A screen's first page; an answer to anything says that the server is there.
    Tap("foot");
    Advance(10.5s);
    EXPECT_EQ(Screen(), "PartnerHomePanel");
    EXPECT_TRUE(Shows(Notice));
    EXPECT_TRUE(NoticeCoversNothing());
    http->Reply("getpartnerproducts", {{"products", Json::array()}});
    EXPECT_FALSE(Shows(Notice));
    // The answer about the products began the count anew, so the notice needs another 10 seconds
    // although the news were asked for long before.
    Advance(10.5s);
    EXPECT_TRUE(Shows(Notice)) << "the news are still awaited";
    // Once its screen has gone, a list that still waits is nobody's wait.
    Tap("ShowHomePartner");
    // Twice the usual delay passes with the news still unanswered, which shows that a list whose
    // screen has gone no longer counts.
    Advance(20s);
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_FALSE(Shows(Notice));
    http->Reply("getpartnernews", {{"news", Json::array()}});
}

}  // namespace
