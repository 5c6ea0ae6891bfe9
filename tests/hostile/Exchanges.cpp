// Every request and push of the protocol: a well-formed sample, and how a player comes to meet it.

#include "hostile/HostileReplies.h"
#include "partners/PartnerSamples.h"
#include "partners/wishlists/Questions.h"
#include "platform/services/Facebook.h"
#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ListContainer.h"
#include "platform/widgets/Toggle.h"
#include "rewards/lootbox/DailyPanel.h"
#include "shell/media/ImageLoaderAdapter.h"
#include "support/BallPlayer.h"

using namespace Samples;

namespace {

// The given fields are merged last, so they win over the success and message set here.
Json Accepted(const Json& fields = Json::object()) {
    Json reply{{"success", true}, {"message", "Merci"}};
    reply.update(fields);
    return reply;
}

Json Pictured(const Json& record) {
    return Changed(record, Json::object());
}

// Unread has no fields, so CorruptionsOf yields just its four whole bodies for it. SignedIn
// carries the token and the user's id in one string, joined by "###".
const Json Unread = Json::object(), SignedIn = Accepted({{"data", "token###u1"}});
const Json Answers{"Un", "Deux", "Trois", "Quatre"};
const Json Notification{{"id", "n1"},      {"type", 1},         {"name", "bob"},
                        {"info", "Salut"}, {"imagedata", "a1"}, {"color", "#AA0000"}};

// Serves both as the player, under u1, and as the opponent in a duel, under u2.
Json ShortUser(const char* id) {
    return {{"id", id},      {"username", "ana"}, {"avatar", "a1"},         {"league", "gold"},
            {"bananas", 40}, {"points", 1500},    {"namespaces", {"foot"}}, {"playedTrivia", {"foot#1"}}};
}

// Reports the end of the share before ShareLink returns, so the request that follows it needs no
// further step.
struct WillingFacebook : Facebook {
    void ShareLink(const Link&, QObject*, ShareDone done) override { done({false, "", "post"}); }
};

}  // namespace

// A name may be added more than once, when different screens or samples lead to the same exchange.
// Names with <hash> stand for events that carry the hash of the sample, which is "h" throughout.
void HostileReplies::Add(const QString& name, const Json& sample, Action provoke, Exchange::Kind kind) {
    exchanges.push_back({name, sample, std::move(provoke), kind});
}

void HostileReplies::Visit(const QString& view, const QStringList& controls) {
    // A panel of this view that is already built is unloaded first, so that opening it starts
    // afresh and sends its requests again. Slots with nothing built, or with something other than
    // a panel, are passed over.
    for (const LayoutSlot* slot : Gui().Slots())
        if (auto* panel = qobject_cast<Panel*>(slot->Built()); panel && slot->ViewClass() == view)
            panel->OnUnload();
    Gui().Open(view);
    for (const QString& control : controls) Tap(control);
}

void HostileReplies::Fill(const QString& view, std::initializer_list<std::pair<QString, QString>> fields) {
    // The view's name is part of the path because several views have fields of the same name, such
    // as "user" in LoginPanel and ConnexionPanel.
    for (const auto& [name, text] : fields) Find<InputField>(view + '/' + name)->SetText(text);
}

void HostileReplies::AddLoadingAndPushes() {
    // One item to load makes the single loading/<index> request of the next entry follow.
    Add("loading", {{"numberToLoad", 1}, {"hash", "run"}}, [this] { Visit("LoadingPanel"); });
    // The user travels as text inside the JSON, so the corruptions replace that text as a whole
    // and do not reach the fields within it.
    Add("loading/<index>", {{"key", "user"}, {"value", PrintJson(ToJson(Player()))}}, [this] {
        Visit("LoadingPanel");
        // The request under test is the second one, so the first has to get its proper reply here.
        Grant("loading");
    });
    Add("api:get-media", Accepted(), [this] {
        // Without checkInCache set to false, a picture already stored could be used and no request
        // would be sent.
        ImageLoaderAdapter::GetImageAsync(Utilities::GetCachePath(), "/a.png", "Binary",
                                          {.checkInCache = false});
        WaitFor([this] { return socket->Count("api:get-media") > 0; }, "the media request");
        // The bytes are sent ahead, so what remains open is the closing reply, which is the one to
        // be corrupted.
        socket->Push("api:stream-media", {}, {Png()});
    });
    Add("api:heartbeat", Unread, [this] { Advance(10s); });

    // These pushes reach the player wherever they happen to be, so there is nothing to do
    // beforehand.
    const Action onTheHub = [] {};
    Add("api:update-user", ShortUser("u1"), onTheHub, Exchange::Push);
    Add("api:notif-receive", {{"notif", Notification}}, onTheHub, Exchange::Push);
    // Gives the player a boost first, so that the push has something to act on.
    Add(
        "api:update-apihour", {{"value", true}}, [] { Config().boost.emplace(); }, Exchange::Push);
    Add("api:disable-ar-game", {{"id", "foot"}}, onTheHub, Exchange::Push);
    Add("api:wrong-token", Unread, onTheHub, Exchange::Push);
}

void HostileReplies::AddAccounts() {
    for (const auto& [name, view] : {std::pair("login", "LoginPanel"), {"api:login", "ConnexionPanel"}}) {
        // The steps run after this loop has ended, so each one copies its own view.
        Add(name, SignedIn, [this, view = view] {
            Visit(view);
            Fill(view, {{"user", "ana"}, {"password", "secret"}});
            Tap("OnLogin");
        });
    }
    Add("logintoken", Accepted(), [this] { Visit("MenuPanel"); });
    Add("fblogin", SignedIn, [this] {
        // The same panel signs in by itself; these stored credentials make it send fblogin where
        // it would otherwise send logintoken.
        Config().fbToken = Config().fbUUID = "fb";
        Visit("MenuPanel");
    });
    Add("applelogin", SignedIn, [this] {
        Config().appleToken = Config().appleUUID = "apple";
        Visit("MenuPanel");
    });
    Add(
        "api:logout", Unread, [this] { Visit("DisconnectModal", {"Logout"}); }, Exchange::SignOut);
    Add("getMailConfirm", Accepted(), [] {
        Config().user->validated = false;
        Gui().ShowSendMailConfirmModal();
    });

    Add("getavatars", Accepted({{"data", {Pictured({{"id", "a1"}, {"free", true}})}}}),
        [this] { Visit("InscriptionModal"); });
    // Registers one sign-up form. Both kinds of form share the steps, and the copies taken by the
    // inner lambda keep name, view and datas alive until it runs.
    const auto addSignUp = [this](const QString& name, const QString& view, const Datas& datas) {
        Add(name, SignedIn, [=, this] {
            // The kind is read from the view's name: a "Modal" is a wizard, which also needs its
            // terms accepted and has another method for sending the form.
            const bool isWizard = view.endsWith("Modal");
            isWizard ? Gui().ShowModal(view, datas) : Gui().ShowPanel(view, datas);
            Grant("getavatars");
            SceneObject* form = Find(view);
            // Fields other than the email get the same text, so two that have to agree, do.
            for (InputField* field : form->findChildren<InputField*>())
                field->SetText(field->Name() == "email" ? "zoe@courriel.example" : "banane");
            if (isWizard) form->findChild<Toggle*>("CGU")->SetOn(true);
            // Calls the final handler by name instead of tapping through the form. Renaming either
            // method would break this without a compile error, since invokeMethod looks it up at
            // run time.
            QMetaObject::invokeMethod(form, isWizard ? "ConfirmedInscription" : "OnRegister");
        });
    };
    addSignUp("register", "InscriptionModal", {});
    addSignUp("register", "RegisterPanel", {});
    // The modal takes one value more than the panel for the same account, and the order of the
    // values matters.
    addSignUp("fbregister", "InscriptionFacebookModal", Datas::Of("fb", "fb", "", false));
    addSignUp("fbregister", "RegisterFacebookPanel", Datas::Of("fb", "fb", false));
    addSignUp("appleregister", "InscriptionAppleModal", Datas::Of("apple", "apple", "", "Zoé Roux", false));
    addSignUp("appleregister", "RegisterApplePanel", Datas::Of("apple", "apple", "", false));

    Add("forgot", Unread, [this] {
        Visit("ForgotModal");
        Fill("ForgotModal", {{"user", "ana"}});
        Tap("ForgotModal/OnForgot");
    });
    Add("updateprofile", Accepted(), [this] {
        Config().user->birthday = "2001-02-03";
        Visit("EditProfilePanel", {"onEdit"});
    });
    const Json ranked{
        {"avatarUser", "a1"}, {"league", "gold"}, {"username", "bob"}, {"points", 9}, {"order", 1}};
    Add("getleaderboard", ListOf("leaderboards", {ranked}), [this] { Visit("LeaderboardPanel"); });
    Add("api:send-message", Accepted(), [this] {
        Visit("FeedbackPanel");
        Fill("FeedbackPanel", {{"message", "Bravo"}});
        Tap("SendMessage");
    });
}

void HostileReplies::AddPartnerContent() {
    // The helpers in these functions are locals, while the steps that use them run after the
    // function has returned. The steps therefore capture by copy; a reference would dangle.
    const auto inSpace = [this](const QString& view) {
        SetSpace();
        Visit(view);
    };
    Add("enter-namespace", Unread, [this] { Tap("foot"); });
    Add("api:join-namespace", Unread, [this] {
        SetSpace("other");
        // The terms have to be ticked before the button that accepts them is tapped.
        Visit("PrivacyModal", {"CGUAccept", "PrivacyModal/OnAccept"});
    });
    Add("announcements-viewed", Unread, [this] {
        // The modal shows the entry just put into the configuration, and closing it is what sends
        // the request.
        Config().announcements = {{.id = "a"}};
        Gui().ShowModal("AnnouncementModal", Datas::Of(Config().announcements[0]));
        Tap("AnnouncementModal/OnBack");
    });

    const Json news = ListOf("news", {NewsOf("n", {{"whoLiked", {"u2"}}})});
    Add("getnews", ListOf("news", {NewsOf("n", {{"page", "Home"}, {"pagenamespace", "FC Pommier"}})}),
        [this] { Visit("HomeActuPanel"); });
    Add("getpartnernews", news, [=] { inSpace("PartnerHomePanel"); });
    // The first load of this panel asks for its news over HTTP with getnews. Pulling to refresh
    // asks through the socket, so the first load is answered before the pull.
    Add("api:getnews", news, [this] {
        Visit("HomeGiftPanel");
        Grant("getwishlists");
        Grant("getnews");
        QMetaObject::invokeMethod(Find("HomeGiftPanel"), "OnPullRefresh");
        Grant("getwishlists");
    });
    Add("like-actu", Accepted(), [this] {
        Visit("HomeActuPanel");
        Grant("getnews");
        Tap("LikeBar");
    });
    Add("like-partner-actu", Accepted(), [=, this] {
        inSpace("PartnerHomePanel");
        Grant("getpartnernews");
        Tap("LikeBar");
    });

    const Json poll = QuestionOf("Quel lot ?");
    Add("getwishlists", {{"questions", {poll}}}, [this] { Visit("HomeGiftPanel"); });
    // This poll is already voted on, while the one used for voting below is still open.
    Add("getpartnerwishlists", {{"data", {QuestionOf("Quel lot ?", {{"voted", true}})}}},
        [=] { inSpace("PartnerGiftPanel"); });
    Add("vote", Accepted(), [this] {
        Visit("HomeGiftPanel");
        // The pending replies have to be dealt with first, or there would be no card with "Ballon"
        // to tap.
        Settle();
        Tap("Ballon");
    });
    Add("partnerwishlistvote", Accepted(), [=, this] {
        inSpace("PartnerGiftPanel");
        Settle();
        // No screen lists this kind of card by itself.
        auto* card = Find("PartnerGiftPanel")->property("choiceTemplate").value<QQmlComponent*>();
        // Emptied so that the tap on "Ballon" finds the card spawned here and no other.
        Find<ListContainer>("actuContainer")->Clear();
        FromJson<PartnerQuestion>(poll).SpawnInParent(Find("actuContainer"), card, nullptr);
        Tap("Ballon");
    });
}

void HostileReplies::AddContests() {
    const Json contests =
        ListOf("contests", {ContestOf("lot", {{"numberParticipation", 2}, {"percentChance", 4.5}})});
    // Answers the list with a contest made to measure instead of the sample, because the caller's
    // changes decide what a tap on "lot" leads to.
    const auto tapInSpace = [this](const Json& changes) {
        SetSpace("own");
        Visit("PartnerHomePanel");
        http->Reply("getpartnercontests", ListOf("contests", {ContestOf("lot", changes)}));
        Tap("lot");
    };
    // An active location check puts check-partner-location ahead of the controls, so openOnTheSpot
    // grants it before tapping one.
    const Json onTheSpot{{"localisationactive", true}, {"shareable", true}};
    const auto openOnTheSpot = [=, this](const QString& control) {
        tapInSpace(onTheSpot);
        Grant("check-partner-location");
        Tap(control);
    };

    Add("getcontests", contests, [this] { Visit("HomeContestPanel"); });
    Add("getpartnercontests", contests, [this] {
        SetSpace("own");
        Visit("PartnerHomePanel");
    });
    // The same request as above, met from the daily panel. The box is looked up when the step
    // runs, not while the list is being built.
    Add("getpartnercontests", contests,
        [] { Gui().ShowPanel("DailyPanel", Datas::Of(Config().lootboxes[0], "10")); });
    Add("getcontestswinner", contests, [this] { Visit("UserGiftPanel"); });
    Add("participatecontest", Accepted(), [this] {
        Visit("HomeContestPanel");
        Grant("getcontests");
        for (const char* control : {"lot", "AddPart", "OnParticipate"}) Tap(control);
    });
    const Json question{{"hash", "h"}, {"mise", 1}, {"question", "Combien ?"}, {"answers", Answers}};
    // The reply holds a question, so taking part goes on into the contest question of the entries
    // below.
    Add("participatecontestpartner", Accepted({{"duelquestion", question}}), [=] { openOnTheSpot("OnBuy"); });
    Add("check-partner-location", Accepted(), [=] { tapInSpace(onTheSpot); });
    Add("join-ar-game", Accepted({{"scene", "ar_football"}}), [=] { tapInSpace({{"type", "AR"}}); });
    Add("sharecontestpartner", Accepted(), [=] {
        // Installed before the contest is opened, so that the share finds the double in place of
        // the real service.
        Services::Provide<Facebook>(std::make_shared<WillingFacebook>());
        openOnTheSpot("onShare");
    });

    // Each helper builds on the one before: await ends where the question waits for its start, and
    // start ends with the question running.
    const auto await = [=, this] {
        openOnTheSpot("OnBuy");
        Grant("participatecontestpartner");
    };
    const auto start = [=, this] {
        await();
        Grant("api:duel-question-start-h");
    };
    Add("api:duel-question-ready-<hash>", Unread, await);
    Add("api:duel-question-start-<hash>", Unread, await, Exchange::Push);
    Add("api:duel-question-clock-<hash>", {{"time", 9}}, start, Exchange::Push);
    Add("api:duel-question-answer-<hash>", Unread, [=, this] { start(), Tap("Deux"); });
    // Leaving a running question takes two taps, one on the way home and one to confirm.
    Add("api:duel-question-leave-<hash>", Unread,
        [=, this] { start(), Tap("ShowHomePartner"), Tap("OnDuelQuit"); });
    Add("api:duel-question-end-<hash>", {{"success", true}, {"newTickets", 3}, {"newPercent", 4.5}}, start,
        Exchange::Push);
}

void HostileReplies::AddGames() {
    const auto choose = [this](const QString& game) {
        SetSpace("basket");
        Visit("GamemodeModal", {game});
    };
    const Json trivia{
        {"hash", "h"}, {"question", "Combien ?"}, {"question_correct", 1}, {"answers", Answers}};
    Add("trivia-request", Accepted({{"trivia", trivia}}), [=] { choose("OnTrivia"); });
    Add("trivia-answer", Accepted(), [=, this] {
        choose("OnTrivia");
        Grant("trivia-request");
        Tap("Deux");
    });

    // The banana is due after one second, though the steps below do not wait for it.
    const Json campaign{{"id", "c-basket"},    {"url", "https://pub.example/a.mp4"},
                        {"interactive", true}, {"interactivetime", 1},
                        {"sponsorid", "s1"},   {"random", false}};
    Add("request-regie",
        Accepted(
            {{"tokennormal", "n"}, {"tokenfull", "f"}, {"tokeninteractive", "i"}, {"campaign", campaign}}),
        [=] { choose("OnVideo"); });
    Add("view-regie", Unread, [=, this] {
        choose("OnVideo");
        Grant("request-regie");
        // The clip has to be downloaded and playing before the double can be told that it is
        // prepared and has ended.
        Settle();
        video->FinishPreparing();
        video->ReachEnd();
    });

    Add("request-ar", Accepted(), [=] { choose("OnArGame"); });
    Add("request-ar-game", Accepted({{"scene", "ar_basket"}}), [=, this] {
        choose("OnArGame");
        Grant("request-ar");
    });
    Add("ar-useball", Accepted({{"bananas", 1}, {"rest", 1}}), [=, this] {
        choose("OnArGame");
        Settle();
        Advance(2.5s);
        // The player lives just as long as this step, so the step waits for the request before it
        // returns. A feeble flick is enough, since a ball is used up whether or not it scores.
        BallPlayer player(*this);
        player.FlickFeebly();
        player.WaitUntil([this] { return http->Count("ar-useball") > 0; });
    });
}

void HostileReplies::AddDuelsAndFriends() {
    // Three stages of a duel, each built on the one before: queued, found and running. An entry
    // starts from the stage at which its exchange can occur.
    const auto search = [this] {
        Visit("DuelModal", {"OnDuelRandom"});
        Grant("api:duel-joinqueue");
    };
    const auto await = [=, this] { search(), Grant("api:duel-found"); };
    const auto start = [=, this] { await(), Grant("api:duel-start-h"); };
    Add("api:duel-joinqueue", Accepted(), [this] { Visit("DuelModal", {"OnDuelRandom"}); });
    Add("api:duel-leavequeue", Accepted(), [=, this] { search(), Tap("Annuler"); });
    Add("api:duel-found",
        {{"hash", "h"},
         {"enemy", ShortUser("u2")},
         {"mise", 2},
         {"question", "Combien ?"},
         {"answers", Answers}},
        search, Exchange::Push);
    Add("api:duel-ready-<hash>", Unread, await);
    Add("api:duel-start-<hash>", Unread, await, Exchange::Push);
    Add("api:duel-clock-<hash>", {{"time", 9}}, start, Exchange::Push);
    Add("api:duel-answer-<hash>", Unread, [=, this] { start(), Tap("Deux"); });
    Add("api:duel-leave-<hash>", Unread, [=, this] { start(), Tap("ShowHomePartner"), Tap("OnDuelQuit"); });
    Add("api:duel-enemyleave-<hash>", Unread, start, Exchange::Push);
    // An opponent can come back only after leaving, so the departure is pushed first.
    Add(
        "api:duel-enemyback-<hash>", Unread, [=, this] { start(), Grant("api:duel-enemyleave-h"); },
        Exchange::Push);
    // State 2 is the player's win, as the duel tests show by its title.
    Add("api:duel-end-<hash>",
        {{"state", 2},
         {"amount", 2},
         {"question", "Combien ?"},
         {"answers", Answers},
         {"anecdote", "Eh oui"}},
        start, Exchange::Push);

    // The list is granted before a control is tapped, because the buttons for inviting and
    // deleting belong to the friends in it. The name typed matters just for adding a friend.
    const auto amongFriends = [this](const QStringList& controls) {
        Visit("FriendPanel");
        Grant("api:getfriends");
        Fill("FriendPanel", {{"friendInput", "bob"}});
        for (const QString& control : controls) Tap(control);
    };
    const auto invite = [=, this] { amongFriends({"ButtonBackground"}), Grant("api:inviteduel"); };
    const Json bob{{"id", "u2"}, {"username", "bob"}, {"points", 9}, {"league", "gold"}, {"avatar", "a1"}};
    Add("api:getfriends", ListOf("friends", {bob}), [this] { Visit("FriendPanel"); });
    Add("api:addfriend", Accepted(), [=] { amongFriends({"OnAddFriend"}); });
    // The second tap confirms the deletion; the first sends nothing yet.
    Add("api:deletefriend", Accepted(), [=] { amongFriends({"ButtonBackgroundDelete", "OnAccept"}); });
    Add("api:inviteduel", Accepted({{"token", "t"}}), [=] { amongFriends({"ButtonBackground"}); });
    Add("api:cancelinviteduel", Unread, [=, this] { invite(), Tap("Annuler"); });
    Add("api:invitedueldeny", Unread, invite, Exchange::Push);
}

void HostileReplies::AddRewards() {
    const auto enterSpace = [this] {
        SetSpace();
        Visit("PartnerHomePanel");
    };
    Add("getpartnerproducts",
        {{"products", {Pictured({{"id", "scarf"}, {"name", "Écharpe"}, {"price", "15"}, {"stock", "3"}})}}},
        enterSpace);
    // The products have to be loaded before the scarf can be tapped.
    Add("api:buypartnerproduct", Accepted(),
        [=, this] { enterSpace(), Settle(), Tap("scarf"), Tap("Acheter"); });
    const Json bought =
        Pictured({{"id", "scarf"}, {"status", true}, {"name", "Écharpe"}, {"ns", "foot"}, {"code", "X1"}});
    Add("getuserproducts", {{"products", {bought}}}, [this] { Visit("ShoppingPanel"); });
    // The statistics panel sends the same request, here with records that hold nothing but an id.
    Add("getuserproducts", {{"products", {{{"id", "scarf"}}}}}, [this] { Visit("MyStatsPanel"); });
    Add("shop-usepromo", Accepted(), [this] {
        Visit("ShopPanel");
        Fill("ShopPanel", {{"codePromo", "JOKER"}});
        Tap("OnEnterCodePromo");
    });
    Add("shop-activate-promocode", Accepted(), [this] { Visit("CodePromoModal", {"onComplete"}); });
    // The amount is raised before converting.
    Add("api:convert-banana", Accepted(), [this] { Visit("ConvertModal", {"OnConvertUp", "OnConvert"}); });

    // Covers both replies, a box that is due and one that is not, since they take the panel down
    // different paths.
    for (const bool isDue : {false, true})
        Add("check-lootbox", {{"success", isDue}, {"id", "day1"}, {"nextLoot", "day2"}},
            [this] { Visit("HomePartnerPanel"); });
    // A function and not a value, so that the configuration is read when a step runs and not at
    // registration.
    const auto box = [] { return Datas::Of(Config().lootboxes[0], "10"); };
    Add("get-lootbox", Accepted(), [=, this] {
        // The daily panel keeps state beyond a single showing. Without this reset, an earlier run
        // could leave the box already taken.
        DailyPanel::ResetLootbox();
        Gui().ShowPanel("DailyPanel", box());
        Settle();
        Tap("DailyPanel/OnAccept");
    });
    Add("getquote", {{"quote", Pictured({{"quote", "Qui dort dîne"}, {"auteur", "Jubo"}})}},
        [=] { Gui().ShowModal("ReturnModal", box()); });

    // The question whether there are notifications is asked when the app regains focus, so the
    // event is raised by hand.
    Add("api:notif-has", Accepted(), [this] { application->OnFocusChanged.Raise(true); });
    Add("api:notif-get", {{"notifs", {Notification}}}, [this] { Visit("NotificationPanel"); });
    for (const auto& [name, button] :
         {std::pair("api:notif-accept", "AcceptButton"), {"api:notif-deny", "DenyButton"}})
        Add(name, Accepted(), [this, button = button] { Visit("NotificationPanel"), Settle(), Tap(button); });
    for (const bool isOn : {false, true}) {
        // The toggle sends the opposite of the current setting: a player whose notifications are
        // on sends api:notif-off.
        Add(isOn ? "api:notif-off" : "api:notif-on", Unread, [isOn] {
            Config().user->notif = isOn;
            Gui().ToggleNotif();
        });
    }
}

void HostileReplies::AddZones() {
    // The same zone answers both maps, and its name, "Parvis", is what the last entry taps.
    const Json zone{{"id", "z"},     {"name", "Parvis"}, {"lat", 48.8576},      {"long", 2.3522},
                    {"radius", 200}, {"active", true},   {"namespace", "foot"}, {"sponsorid", "s1"}};
    Add("get-located", {{"located", {zone}}}, [this] { Visit("MapPanel"); });
    Add("get-located-partner", {{"located", {zone}}}, [this] { SetSpace(), Visit("PartnerMapPanel"); });
    Add("get-located-content", Accepted({{"taken", false}}), [this] {
        Visit("MapPanel");
        // The zones have to arrive before the marker exists.
        Settle();
        Advance(1s);  // The camera flies to the player.
        Tap("Parvis");
        Tap("ClaimReward");
    });
}
