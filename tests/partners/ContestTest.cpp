/*
 * Follows contests from their lists to a payment, a game, a question or a share, with scripted
 * replies standing in for the server. A test opens a list, answers its request so that the tiles
 * exist, taps one, and then compares the request sent, the toast, the modal and the analytics
 * event. Much of it turns on the current space in the configuration: a contest opened outside a
 * space brings its own for as long as it is open, and must leave none behind. Requests stay
 * pending until the test replies, which lets it act in between.
 */
#include "PartnerSamples.h"
#include "partners/contests/Contest.h"
#include "platform/services/Facebook.h"
#include "platform/services/Services.h"
#include "platform/widgets/FillBar.h"

namespace {

using namespace Samples;

const Json Accepted{{"success", true}, {"message", "Merci"}}, Refused{{"success", false}, {"message", "Non"}};

class ContestTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    // Opening the panel sends the request that the reply then answers, so the order of the two
    // matters.
    void OpenHubList(const std::vector<Json>& contests, bool hasMore = false) {
        Gui().Open("HomeContestPanel");
        http->Reply("getcontests", ListOf("contests", contests, hasMore));
    }
    /// Lists one contest named "lot" on the home of the space "foot", and taps it.
    void TapInSpace(const Json& changes) {
        // The space is set before its home is shown, and the list is answered before the tap,
        // because the tile exists only after the reply.
        SetSpace("foot");
        Gui().ShowHome();
        Tap("ChangeProductAndContests");
        http->Reply("getpartnercontests", ListOf("contests", {ContestOf("lot", changes)}));
        Tap("lot");
    }
    // With the location active, the tap first asks the server whether the player is at the right
    // place. The modal comes with the accepted reply.
    void OpenOnTheSpot(bool shareable) {
        TapInSpace({{"localisationactive", true},
                    {"shareable", shareable},
                    {"numberParticipation", 2},
                    {"percentChance", 4.7}});
        http->Reply("check-partner-location", Accepted);
    }
    // What both the paid question and the rewarded share are expected to record.
    const Json contestEvent{{"concours_namespace", "FC Pommier"},
                            {"concours_geolocalises", "concours géolocalisés"},
                            {"ligue_concours", "Bronze"}};
};

TEST_F(ContestTest, StatusAndTapFollowTheDates) {
    const char *past = "2024-03-01T00:00:00Z", *ended = "Le concours est terminé !";
    // The cases work out with a clock standing at noon on 5 March 2024. An end exactly four days
    // away is good, one second less is an alert, and an end 0.9 s away is a danger but still open.
    // A date that cannot be read, such as "demain" or an empty end, counts as ended.
    const struct {
        const char *start, *end, *status, *toast;
    } cases[] = {{past, "2024-03-09T12:00:00Z", "status-good", ""},
                 {past, "2024-03-09T11:59:59", "status-alert", ""},
                 {past, "2024-03-05T12:00:00.900Z", "status-danger", ""},
                 {past, "2024-03-05T11:59:59Z", "status-danger", ended},
                 {"2024-03-05T12:00:01Z", "2024-04-01T00:00:00Z", "status-danger",
                  "Le concours n'a pas encore commencé !"},
                 {"demain", "2024-04-01T00:00:00Z", "status-danger", ended},
                 {past, "", "status-danger", ended}};
    for (const auto& [start, end, status, toast] : cases) {
        SCOPED_TRACE(end);
        toasts.clear();
        OpenHubList({ContestOf("lot", {{"dateStart", start}, {"dateEnd", end}})});
        EXPECT_EQ(Find<Image>("ImageStatus")->GetSprite(), Sprite::FromArt(status));
        Tap("lot");
        EXPECT_EQ(LastToast(), toast);
        // A tap either opens the contest or tells why it does not, but not both.
        EXPECT_EQ(IsVisible("JuboContestModal"), toasts.isEmpty());
        Gui().HideModal("JuboContestModal");
    }
}

TEST(ContestDates, AnOffsetIsConvertedButAZIsNot) {
    // Noon at +05:00 is 7:00 UTC. Turning that into local time here lets the test hold in whatever
    // zone it runs, while the date ending in Z must keep its 12:00 as written.
    const QDateTime local = QDateTime(QDate(2024, 3, 5), QTime(7, 0), Qt::UTC).toLocalTime();
    const ContestRecord contest{.dateStart = "2024-03-05T12:00:00Z", .dateEnd = "2024-03-05T12:00:00+05:00"};
    EXPECT_EQ(contest.getDateStart().time(), QTime(12, 0));
    EXPECT_EQ(contest.getDateEnd().time(), local.time());
}

TEST_F(ContestTest, BuysParticipationsWithinTheBananasAndPaysOnce) {
    PushUser([](User& user) { user.bananas = 8; });
    OpenHubList({ContestOf("lot", {{"numberParticipation", 5}, {"percentChance", 12.5}, {"ns", "own"}})});
    Tap("lot");
    EXPECT_EQ(Text("chance"), "\n12,5% de chance");
    // A participation costs 3 bananas. The first tap has nothing to take away and is silent, two
    // additions cost 6 of the 8, and the third would need 9, which brings the one toast.
    for (const char* button : {"MinusPart", "AddPart", "AddPart", "AddPart"}) Tap(button);
    EXPECT_EQ(toasts, QStringList{"Vous n'avez pas assez de bananes! Allez en récupérer en jouant!"});
    EXPECT_EQ(Text("participations"), "5(+2)");
    EXPECT_EQ(Text("part"), "6 <sprite=0>");
    EXPECT_EQ(Text("JuboContestModal/bananas"), "2 <sprite=0>");

    Tap("OnParticipate");
    // The second tap comes while the first payment is unanswered. One reply is enough to leave no
    // request pending, so only one was sent.
    Tap("OnParticipate");
    http->Reply("participatecontest", Refused);
    EXPECT_EQ(http->Count("participatecontest"), 0);
    EXPECT_EQ(LastToast(), "Non");

    Tap("OnParticipate");
    // Tapped while the payment is on its way: the request and the event must both carry 2, the
    // stake as it was sent.
    Tap("MinusPart");
    EXPECT_EQ(http->Reply("participatecontest", Accepted),
              Json({{"contest", "lot"}, {"participation", 2}, {"appUUID", "u1"}}));
    EXPECT_FALSE(IsVisible("JuboContestModal"));
    // An accepted payment asks for the hub's list again.
    EXPECT_EQ(http->Count("getcontests"), 1);
    Json event = analytics->Events("contest_participation").at(0);
    // The date is only checked to be there, as erase() returns the number of keys removed. The
    // rest can then be compared whole.
    EXPECT_EQ(event.erase("contest_participation_date"), 1u);
    EXPECT_EQ(event, Json({{"contest_participation_contest_id", "lot"},
                           {"contest_participation_contest_name", "lot"},
                           {"contest_participation_user_id", "u1"},
                           {"contest_participation_user_username", "ana"},
                           {"contest_participation_namespace_id", "own"},
                           {"contest_participation_namespace_label", "JuboLark"},
                           {"contest_participation_mise", 2}}));
}

TEST_F(ContestTest, APartnerStakeShowsWhatIsHeldButSendsWhatIsNew) {
    // The four participations already held are part of the stake shown, 4 * 3 = 12, and cannot be
    // taken back. Adding one shows 15, but the request and the event below carry only the new one.
    TapInSpace({{"numberParticipation", 4}});
    EXPECT_EQ(Text("part"), "12 <sprite=0>");
    Tap("MinusPart");
    EXPECT_EQ(LastToast(), "Vous ne pouvez plus enlever de participations!");
    Tap("AddPart");
    EXPECT_EQ(Text("part"), "15 <sprite=0>");
    EXPECT_EQ(Text("PartnerContestModal/bananas"), "37 <sprite=0>");

    Tap("OnParticipate");
    EXPECT_EQ(http->Reply("participatecontestpartner", Accepted),
              Json({{"namespace", "foot"}, {"contest", "lot"}, {"participation", 1}, {"appUUID", "u1"}}));
    EXPECT_FALSE(IsVisible("PartnerContestModal"));
    EXPECT_EQ(analytics->Events("contest_participation").at(0).at("contest_participation_mise"), 1);
    EXPECT_EQ(http->Count("getpartnercontests"), 1) << "The tile's count of participations is out of date";
}

TEST_F(ContestTest, OutsideASpaceThePositionIsSentForTheContestsOwn) {
    OpenHubList({ContestOf("lot", {{"localisationactive", true}, {"type", "AR"}, {"ns", "basket"}})});
    location->position.reset();
    Tap("lot");
    // Without a position the search has given up by now and its wait is gone. The next tap starts
    // another search, hence the two permission requests counted below.
    Advance(20s);
    EXPECT_FALSE(Busy().IsShown());

    Tap("lot");
    EXPECT_TRUE(Busy().IsShown());
    // As a float, 48.8566 is really about 48.8566017. The text sent must be the short form, and
    // with a point, although the app shows its percentages with a comma.
    location->MoveTo({48.8566f, -2.5f});
    Advance(1s);
    // The search ends with the first position found and does not go on behind the modal.
    EXPECT_EQ(location->GetStatus(), Location::Status::Stopped);
    EXPECT_EQ(location->permissionRequests, 2);
    EXPECT_EQ(http->Reply("check-partner-location", Accepted), Json({{"namespace", "basket"},
                                                                     {"contest", "lot"},
                                                                     {"lat", "48.8566"},
                                                                     {"long", "-2.5"},
                                                                     {"appUUID", "u1"}}));
    EXPECT_TRUE(IsVisible("JuboContestModal"));
}

TEST_F(ContestTest, AModalOpenedOutsideASpaceLeavesNoneAndALateReplyActsOnNothing) {
    OpenHubList({ContestOf("lot", {{"ns", "foot"}}), ContestOf("prix", {{"ns", "foot"}})});
    Tap("lot");
    Tap("AddPart");
    // This payment for "lot" stays unanswered while its modal is closed and "prix" is opened.
    Tap("OnParticipate");
    Tap("JuboContestModal/OnBack");
    EXPECT_FALSE(Config().currentNamespace) << "the contest's space stayed current";

    Tap("prix");
    EXPECT_EQ(Config().RequireSpace().id, "foot");
    Tap("AddPart");
    // Sends nothing, because the payment for "lot" is still pending. The reply that follows
    // therefore belongs to "lot", and must neither close this modal nor record an event.
    Tap("OnParticipate");
    EXPECT_EQ(http->Count("participatecontest"), 1) << "a second payment left before the first was answered";
    http->Reply("participatecontest", Accepted);
    EXPECT_TRUE(IsVisible("JuboContestModal/prix")) << "the reply for lot closed the modal of prix";
    EXPECT_EQ(analytics->Count("contest_participation"), 0);

    // With the earlier payment answered, this one goes out, and its event names the contest and
    // space of "prix".
    Tap("OnParticipate");
    http->Reply("participatecontest", Accepted);
    EXPECT_EQ(analytics->Events("contest_participation").at(0).at("contest_participation_contest_id"),
              "prix");
    EXPECT_EQ(analytics->Events("contest_participation").at(0).at("contest_participation_namespace_id"),
              "foot");
    EXPECT_FALSE(Config().currentNamespace);
}

TEST_F(ContestTest, AnyOtherTypeAsksForABallGame) {
    TapInSpace({{"type", "normal"}});
    http->Reply("join-ar-game", Refused);
    EXPECT_EQ(LastToast(), "Non");
    EXPECT_FALSE(Busy().IsShown());
    // A refused game must leave neither a wait on the screen nor a contest that later screens
    // would take for the current one.
    EXPECT_FALSE(Config().currentContest);
}

TEST_F(ContestTest, ACarouselTileOnTheHubStartsItsGameInItsOwnSpace) {
    // Only this scene is known. The first reply below is a success but names "ar_tennis", which is
    // not registered, so the space entered for the game has to be given up again.
    SceneManager::Current()->Register("ar_basket", QUrl("qrc:/JuboLark/Group.qml"));
    QQmlComponent tile(qmlEngine(&Gui()), QUrl("qrc:/JuboLark/ContestCarouselTile.qml"));
    FromJson<PartnerContest>(ContestOf("lot", {{"type", "AR"}, {"ns", "basket"}}))
        .SpawnInCarousel(Find("HomePartnerPanel"), &tile, true);

    Tap("lot");
    http->Reply("join-ar-game", {{"success", true}, {"scene", "ar_tennis"}});
    EXPECT_FALSE(Config().currentNamespace);

    // The failed start must leave the tile usable, so the same tap now leads into the game, with
    // both the space and the contest kept for it.
    Tap("lot");
    http->Reply("join-ar-game", {{"success", true}, {"scene", "ar_basket"}});
    EXPECT_EQ(SceneManager::Current()->ActiveScene(), "ar_basket");
    EXPECT_EQ(Config().RequireSpace().id, "basket");
    EXPECT_EQ(Config().currentContest.value().id, "lot");
}

TEST_F(ContestTest, ACarouselContestClosesBackToWhereItWasOpened) {
    QQmlComponent tile(qmlEngine(&Gui()), QUrl("qrc:/JuboLark/ContestCarouselTile.qml"));
    FromJson<PartnerContest>(ContestOf("lot", {{"ns", "basket"}}))
        .SpawnInCarousel(Find("HomePartnerPanel"), &tile, true);
    Tap("lot");
    EXPECT_EQ(Config().RequireSpace().id, "basket");
    // Closing undoes what the tap did: the player is back on the panel that held the carousel, and
    // the contest's space is no longer current.
    Tap("PartnerContestModal/OnBack");
    EXPECT_EQ(Screen(), "HomePartnerPanel");
    EXPECT_FALSE(Config().currentNamespace);
}

TEST_F(ContestTest, OnTheSpotOffersTheQuestion) {
    OpenOnTheSpot(false);
    EXPECT_EQ(Text("descText"), "2 participations - 4,7% de chance");
    EXPECT_FALSE(IsVisible("onShare"));
    // No stake is chosen on the spot, so the request carries 0 although two participations are
    // held. A refusal leaves the modal open for another try.
    Tap("OnBuy");
    EXPECT_EQ(http->Reply("participatecontestpartner", Refused),
              Json({{"namespace", "foot"}, {"contest", "lot"}, {"participation", 0}, {"appUUID", "u1"}}));
    EXPECT_TRUE(IsVisible("ContestPartnerModal"));
    // A point near the window's corner, outside the modal's content, which closes it.
    TapAt({2, 2});
    EXPECT_FALSE(IsVisible("ContestPartnerModal"));

    Tap("lot");
    // The place is checked again at each opening, so this request needs a reply of its own.
    http->Reply("check-partner-location", Accepted);
    Tap("OnBuy");
    const Json question{{"hash", "h"}, {"question", "Combien ?"}, {"answers", {"1", "2", "3", "4"}}};
    http->Reply("participatecontestpartner", {{"success", true}, {"duelquestion", question}});
    EXPECT_EQ(Screen(), "DuelQuestionPanel");
    EXPECT_FALSE(IsVisible("ContestPartnerModal"));
    EXPECT_EQ(analytics->Events("mise_concours_partenaire").at(0), contestEvent);
}

TEST_F(ContestTest, ADuelNeverTakesOverTheQuestionThatWasPaidFor) {
    const auto chooseDuelInMenu = [this] {
        Tap("ShowMenu");
        // The entry can be tapped reliably only once the menu has come in, which the full opacity
        // of its surroundings tells.
        WaitFor([this] { return Find("GlobalDTRightMenuST/Outside")->opacity() == 1; },
                "the menu to slide in");
        Tap("GlobalDTRightMenuST/Duel");
        Advance(1s);  // And out.
    };
    OpenOnTheSpot(false);
    Tap("OnBuy");
    const Json question{{"hash", "q"}, {"question", "Combien ?"}, {"answers", {"1", "2", "3", "4"}}};
    http->Reply("participatecontestpartner", {{"success", true}, {"duelquestion", question}});
    // The question's hash, "q", ends the name of each of its socket messages, both those pushed
    // here and those the app sends.
    socket->Push("api:duel-question-start-q");
    socket->Push("api:duel-question-clock-q", {{"time", 12}});

    // Joining the queue would end the question on the server: the player is asked to give it up first.
    chooseDuelInMenu();
    EXPECT_FALSE(IsVisible("DuelModal"));
    EXPECT_EQ(socket->Count("api:duel-joinqueue"), 0);
    EXPECT_TRUE(IsVisible("DuelQuestionQuitModal"));
    Tap("DuelQuestionQuitModal/OnBack");

    EXPECT_EQ(Screen(), "DuelQuestionPanel");
    // The clock must still move the bar after the player has declined to quit, which shows that
    // the question was not disturbed.
    socket->Push("api:duel-question-clock-q", {{"time", 6}});
    EXPECT_DOUBLE_EQ(Find("DuelQuestionPanel")->findChild<FillBar*>("loadingBar")->AnchorMin(), 0.6);
    Tap("3");
    // The answer is sent as its index from zero: "3" is the third of the four, so 2.
    EXPECT_EQ(socket->Take("api:duel-question-answer-q"), Json({{"answer", 2}}));
    EXPECT_EQ(socket->Count("api:duel-question-leave-q"), 0);

    // Given up, the question lets the lobby open.
    chooseDuelInMenu();
    // Having answered is not enough to be free of the question: the menu still asks before it
    // gives the question up.
    Tap("OnDuelQuit");
    EXPECT_EQ(socket->Count("api:duel-question-leave-q"), 1);
    chooseDuelInMenu();
    EXPECT_TRUE(IsVisible("DuelModal"));
}

// Answers within the call itself, with the result the test has set, so that nothing needs to be
// waited for. It keeps the last link shared for the test to look at.
struct ScriptedFacebook : Facebook {
    void ShareLink(const Link& link, QObject*, ShareDone done) override {
        shared = link;
        done(result);
    }
    Link shared;
    ShareResult result;
};

TEST_F(ContestTest, OnlyACompletedShareIsRewarded) {
    const auto facebook = std::make_shared<ScriptedFacebook>();
    Services::Provide<Facebook>(facebook);
    OpenOnTheSpot(true);
    // The order matters. The count is checked before each share, so the first three results must
    // have sent nothing by the time the last one, with no flag, no error and an "x", earns the
    // single reward.
    const Facebook::ShareResult results[] = {{true, "", "x"}, {false, "error", "x"}, {}, {false, "", "x"}};
    for (const auto& result : results) {
        EXPECT_EQ(http->Count("sharecontestpartner"), 0);
        facebook->result = result;
        Tap("onShare");
    }
    EXPECT_EQ(facebook->shared.contentUrl, "https://partage.example");
    EXPECT_EQ(http->Reply("sharecontestpartner", Accepted),
              Json({{"namespace", "foot"}, {"contest", "lot"}, {"appUUID", "u1"}}));
    EXPECT_EQ(analytics->Events("partage_concours_partenaire").at(0), contestEvent);
    // The rewarded share asks for the space's list again and leads back to it.
    http->Reply("getpartnercontests", ListOf("contests", {}));
    EXPECT_EQ(Screen(), "PartnerContestPanel");
}

TEST_F(ContestTest, TheEndOfTheHubListRepeatsNoContest) {
    OpenHubList({ContestOf("a"), ContestOf("b")}, true);
    // The test does not scroll here: the list asks for its next page by itself.
    WaitFor([&] { return http->Count("getcontests") > 0; }, "the list's end");
    http->Reply("getcontests", ListOf("contests", {ContestOf("a"), ContestOf("b"), ContestOf("c")}, true));
    // The page above repeats "a" and "b" and claims that more follows. Only "c" may be added, and
    // reaching the end must send no further request.
    ScrollToEnd("contestContainer");
    EXPECT_EQ(FindAll("ContestTile").size(), 3u);
    EXPECT_EQ(http->Count("getcontests"), 0);

    // Opening the hub again starts from an empty list, so the three earlier tiles are gone.
    OpenHubList({ContestOf("a")});
    EXPECT_EQ(FindAll("ContestTile").size(), 1u);
}

TEST_F(ContestTest, ASpacesListIsForLookingAndStartsOverInAnotherSpace) {
    // Ten contests with the same id. Unlike the hub's list, this one keeps them all, which gives
    // 10 + 1 = 11 tiles after the second page.
    const Json page = ListOf("contests", std::vector(10, ContestOf("lot")), true);
    for (const char* space : {"foot", "basket"}) {
        const auto asking = [&](int skip) {
            // The limit is the end of the page and not its size: the second page is asked for with
            // a skip of 10 and a limit of 20.
            return Json{{"skip", skip}, {"limit", skip + 10}, {"namespace", space}, {"appUUID", "u1"}};
        };
        SetSpace(space);
        Gui().Open("PartnerContestPanel");
        Draw();  // Its wait, while the page is on its way.
        EXPECT_EQ(http->Reply("getpartnercontests", page), asking(0));
        ScrollToEnd("contestContainer");
        EXPECT_EQ(http->Reply("getpartnercontests", ListOf("contests", {ContestOf("dernier")})), asking(10));
        // Coming back in the same space keeps the tiles already loaded, while the loop's next
        // space must begin at 0 again.
        Gui().Open("PartnerContestPanel");
        EXPECT_EQ(FindAll("ContestTile").size(), 11u);
    }
    EXPECT_FALSE(Find<Button>("ContestTile")->TakesTaps());
    EXPECT_FALSE(IsVisible("ImageStatus"));
}

}  // namespace
