// Every change that the player starts, tapped while the server says nothing.

#include <QAccessible>

#include "hostile/HostileReplies.h"
#include "partners/PartnerSamples.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/InputField.h"
#include "shell/link/Effects.h"

namespace {

// Adds to the hostile-reply fixture what it takes to hold back one change while the rest of the
// app is served. A test provokes a change, calls `AnswerAllBut` with its name so that this one
// stays outstanding, then moves the clock and looks at the control found by `TappedControl`.
// `Sent` tells whether the change is still held, was sent twice or was given up.
class FrozenServer : public HostileReplies {
protected:
    // Looked up on screen through `Shows`, so it must match the app's wording to the letter. With
    // an outdated text the checks that it is absent would still pass; the check that it appears
    // after the silence is what catches a mismatch.
    static constexpr auto Notice = "Vérifier votre connexion internet";

    // Counts what the fakes still hold under that name, so 1 means sent once and unanswered, 2
    // would be a second send, and 0 follows once it is taken, answered or withdrawn. Adding both
    // transports spares the caller from knowing which of them carries the change.
    int Sent(const QString& name) const { return http->Count(name) + socket->Count(name); }
    /// Answers everything the app has asked but `kept`, as a server would that goes silent just then. While
    /// it `isSilent`, the emits that await a reply are left for `Settle`.
    void AnswerAllBut(const QString& kept, bool isSilent = false) {
        // Granting a request can add or remove entries, which would invalidate the iterators of
        // the loops below. Hence at most one request and one emit are answered per pass, with a
        // `break` right after, and the scan starts over. It ends after a pass that answered
        // nothing, so whatever is skipped must not set `answered`, and what is granted must leave
        // its queue.
        for (bool answered = true; answered;) {
            answered = false;
            // Requests are granted even while the server `isSilent`; that flag holds back emits
            // alone. Map tiles stay pending here.
            for (const auto& request : http->pending)
                if (request.name != kept && !request.name.startsWith("/tiles/")) {
                    Grant(request.name), answered = true;
                    break;
                }
            for (const auto& sent : socket->emitted) {
                if (sent.name == kept || sent.name == "api:get-media") continue;
                // A read left unanswered would have the link dropped.
                const bool awaitsReply = std::ranges::any_of(exchanges, [&](const Exchange& exchange) {
                    // An emit counts as awaiting a reply when the exchange table has a `Request`
                    // row with the same wire name. Without such a row it is merely taken off the
                    // queue, since there is nothing to grant.
                    return exchange.kind == Exchange::Request && WireName(exchange.name) == sent.name;
                });
                if (awaitsReply && isSilent) continue;
                // `Take` returns a value, so it is cast to void for both branches of the
                // conditional to have the same type.
                awaitsReply ? Grant(sent.name) : (void)socket->Take(sent.name);
                answered = true;
                break;
            }
        }
    }
    /// Runs `step` for each change that the player waits for (not those sent without a reply, nor a
    /// round's steps), signed in afresh, under a trace of its name; then goes home.
    void ForEachAwaitedChange(const std::function<void(const Exchange&, const QString& name)>& step) {
        // A fatal assertion inside `step` returns from the step alone: `Settle` and `GoHome` still
        // run and the walk goes on with the next change. In a test that loops in its own body, the
        // same assertion ends the whole test.
        for (const Exchange* exchange : AwaitedChanges()) {
            const QString name = WireName(exchange->name);
            SCOPED_TRACE(qPrintable(name));
            // Credentials are dropped before signing in, so that a change starts from a new
            // session and not from what the previous one left on the player's record or on screen.
            Config().ClearCredentials();
            SignIn();
            Settle();
            step(*exchange, name);
            Settle();
            GoHome();
        }
    }
    // Yields pointers into `exchanges`, which must therefore not be resized while they are in use.
    // The first test below applies the same filter with its own list of names, so an exemption
    // added here has to be added there as well.
    std::vector<const Exchange*> AwaitedChanges() const {
        const QStringList unawaited{"enter-namespace", "announcements-viewed", "forgot",
                                    "view-regie",      "api:cancelinviteduel", "api:notif-on",
                                    "api:notif-off",   "api:duel-leavequeue"};
        std::vector<const Exchange*> awaited;
        for (const Exchange& exchange : exchanges) {
            const QString name = WireName(exchange.name);
            // The markers carry a dash on both sides, so they match in the middle of a name only.
            // "trivia-answer" ends without the second dash, does not contain "-answer-", and so
            // remains in the walk.
            if (exchange.kind == Exchange::Request && EffectOf(name) == Effect::Change &&
                !unawaited.contains(name) && !name.contains("-ready-") && !name.contains("-answer-") &&
                !name.contains("-leave-"))
                awaited.push_back(&exchange);
        }
        return awaited;
    }
    /// Whether the control shows a wait in place of its caption.
    static bool ShowsWait(QQuickItem* control) {
        // The search goes by object name through all descendants. Finding no dots counts as no
        // wait, and so do dots that exist but are hidden or fully transparent, as a control may
        // keep them ready before the wait is long enough to show.
        const auto* dots = control->findChild<QQuickItem*>("LoadingDots");
        return dots && dots->isVisible() && dots->opacity() > 0;
    }
    /// Whether a screen reader meets `wanted` on view, walking from `node`.
    static bool InTree(QAccessibleInterface* node, const QAccessibleInterface* wanted) {
        // Comparing pointers is enough, because Qt keeps one accessible interface per object and
        // hands the same one out again.
        if (node == wanted) return true;
        // An invisible node cuts off its whole branch, so a control under a hidden panel is not
        // found even though its own interface exists.
        if (node->state().invisible) return false;
        for (int index = 0; index < node->childCount(); ++index)
            if (InTree(node->child(index), wanted)) return true;
        return false;
    }
    /// The control that took the last tap.
    Graphic* TappedControl() const {
        // The tap lands on the innermost item, for instance a caption, so the walk climbs to the
        // nearest `Graphic` that reacts to taps: one marked `tappable` or one with a non-empty
        // `handler`. An item lacking these properties reads as false and empty and is passed over.
        // Null means that no ancestor reacts.
        for (QQuickItem* item = LastTapped(); item; item = item->parentItem())
            if (auto* control = qobject_cast<Graphic*>(item);
                control && (control->property("tappable").toBool() ||
                            !control->property("handler").toString().isEmpty()))
                return control;
        return nullptr;
    }
};

TEST_F(FrozenServer, EveryChangeThePlayerStartsWaitsTakesNoSecondTapAndSaysSoAfterTenSeconds) {
    // Sent without a reply: their effect shows at once, or they are told along the way to another screen.
    // Leaving the opponent queue is part of the search, which is an idle wait and says nothing.
    const QStringList untold{"enter-namespace", "announcements-viewed", "forgot",
                             "view-regie",      "api:cancelinviteduel", "api:notif-on",
                             "api:notif-off",   "api:duel-leavequeue"};
    QStringList walked;
    for (const Exchange& exchange : exchanges) {
        const QString name = WireName(exchange.name);
        if (exchange.kind != Exchange::Request || EffectOf(name) != Effect::Change || untold.contains(name) ||
            name.contains("-ready-") || name.contains("-answer-") || name.contains("-leave-"))
            continue;
        SCOPED_TRACE(qPrintable(name));
        Config().ClearCredentials();
        SignIn();
        Settle();
        toasts.clear();
        // Compared after the change is provoked: if the count has not grown, the change was sent
        // by something other than a tap, and there is no control to examine.
        const int tapsBefore = Taps();
        exchange.provoke();
        AnswerAllBut(name);
        // The later count is meaningful only if exactly one was sent to begin with, hence a fatal
        // assertion.
        ASSERT_EQ(Sent(name), 1);
        walked << name;

        // Sent by a tap, and not by a throw or a step of a form. A control that went with its row, as a
        // notification's, can take no second tap either.
        QPointer<Graphic> waiting;
        if (Taps() > tapsBefore && name != "ar-useball") {
            // `waiting` is a `QPointer`, which turns null when the control is destroyed. The
            // checks after the second tap test it again, as the control may be gone by then.
            if (Graphic* control = waiting = TappedControl()) {
                EXPECT_FALSE(control->IsInteractable()) << "the control that sent it waits";
                Draw();
                // The role and state are read after `Draw`, while the change is still unanswered.
                // A control that is not a toggle must have given up its button role, whereas a
                // toggle is judged by its checked state instead.
                const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
                // A toggle shows its effect at once, as a like: it is heard pressed meanwhile.
                if (heard->state().checkable)
                    EXPECT_TRUE(heard->state().checked) << "a toggle that waits is heard pressed";
                else
                    EXPECT_NE(heard->role(), QAccessible::Button)
                        << "a screen reader hears no button while it waits";
            }
            // Repeats the tap at the same spot, whether or not a control was found there. Its
            // effect is judged further down, where `Sent` must still be 1.
            TapAt(LastTap());
        }
        if (waiting) {
            EXPECT_FALSE(ShowsWait(waiting)) << "a short wait only dims it";
            // The dots must be absent right after the tap and present 1.2 s later, which places
            // their appearance in between.
            Advance(1.2s);
            EXPECT_TRUE(ShowsWait(waiting)) << "from a second on, the control that waits shows it";
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(waiting);
            EXPECT_TRUE(heard->state().busy) << "and is heard busy";
            EXPECT_TRUE(InTree(QAccessible::queryAccessibleInterface(Window()), heard))
                << "and is still in the tree";
        }
        // Both paths reach 9.5 s of silence: 1.2 + 8.3 with a waiting control, or 9.5 at once
        // without. The notice must be absent there and present one second later, at 10.5 s, so the
        // two checks enclose the 10 s limit.
        Advance(waiting ? 8.3s : 9.5s);
        AnswerAllBut(name, true);
        EXPECT_EQ(Sent(name), 1) << "a second tap sends nothing";
        EXPECT_FALSE(Shows(Notice));
        Advance(1s);
        EXPECT_TRUE(Shows(Notice)) << "after 10 s of silence";

        // The late reply is still accepted and must take the notice away at once, before `Settle`
        // has a chance to clear anything.
        Grant(name);
        EXPECT_FALSE(Shows(Notice));
        Settle();
        GoHome();
    }
    // The loop picks its changes by filter, so a renamed exchange or a broader exemption would
    // shrink the walk without failing. These three names must have been walked, whatever the
    // filter becomes.
    for (const char* repro : {"shop-usepromo", "trivia-answer", "participatecontest"})
        EXPECT_TRUE(walked.contains(repro)) << repro;
}

TEST_F(FrozenServer, EveryChangeThatCannotLeaveThePhoneEndsNotMadeWithinItsPatienceAndNeverLeavesLater) {
    ForEachAwaitedChange([&](const Exchange& exchange, const QString& name) {
        // The prefix tells the transport: names in "api:" go through the socket, the others as
        // HTTP posts. The two are cut off differently, the socket by disconnecting it and a post
        // by refusing its connection.
        const bool overSocket = name.startsWith("api:");
        // No network: the socket is down, and every connection for a post is refused.
        if (overSocket) socket->SetConnected(false);
        // Cleared after the socket is cut and before the change is provoked, so that a message
        // about the cut itself does not pass for the answer to the change.
        toasts.clear();
        const int tapsBefore = Taps();
        exchange.provoke();
        AnswerAllBut(name, true);
        // Holds with the socket down too: the emit is queued although it cannot leave. It is
        // deliberately not taken from the queue, since the test must see the app withdraw it.
        ASSERT_EQ(Sent(name), 1);
        const QPointer<Graphic> control = Taps() > tapsBefore ? TappedControl() : nullptr;
        // The server answers the rest, so that only the change meets no network.
        for (Seconds spent{}; spent < ChangePatience; spent += 1s) {
            while (http->Count(name)) http->Take(name).GiveNoResponse();
            AnswerAllBut(name);
            Advance(1s);
        }
        EXPECT_EQ(Sent(name), 0) << "no longer sent, nor waiting to be";
        ASSERT_FALSE(toasts.isEmpty()) << "the player is told";
        for (const QString& told : toasts)
            EXPECT_FALSE(told.contains("pouvons pas savoir") || told.contains("perdue"))
                << "surely not made: " << qPrintable(told);
        EXPECT_FALSE(Busy().IsShown() && !Busy().IsCancellable()) << "no overlay is left that none can close";
        if (control && control->IsActive()) EXPECT_TRUE(control->IsInteractable()) << "it may be tried again";
        if (overSocket) {
            // Reconnecting is the moment when a queued emit would go out, so the queue is looked
            // at again after the link is restored and the app has had a turn.
            socket->SetConnected(true);
            Advance();
            EXPECT_EQ(Sent(name), 0) << "what was given up never leaves";
        }
    });
}

TEST_F(FrozenServer, EveryChangeWrittenOnADeadLinkEndsWithinItsPatienceAndIsSettledWhenTheLinkIsBack) {
    ForEachAwaitedChange([&](const Exchange& exchange, const QString& name) {
        const bool overSocket = name.startsWith("api:");
        toasts.clear();
        const int tapsBefore = Taps();
        // Taken before the change is provoked, because the moment at which the written request is
        // lost is reckoned from here.
        const Seconds tapped = Loop::Get().RealTime();
        exchange.provoke();
        AnswerAllBut(name, true);
        ASSERT_EQ(Sent(name), 1);
        // A like shows at once, and a ball is thrown, not tapped.
        const bool locks = !name.startsWith("like-") && name != "ar-useball";
        const QPointer<Graphic> control = Taps() > tapsBefore && locks ? TappedControl() : nullptr;

        // Written whole, then the network dies: nothing passes either way, and nothing is closed.
        std::optional<FakeHttp::Request> written;
        if (overSocket) {
            socket->Take(name);
            socket->SetConnected(false);
        } else {
            written = http->Take(name);
            EXPECT_LE(written->patience, ChangePatience) << "no longer than the change's patience";
        }
        // One second of the dead network. The written post is lost when its own patience has run
        // out, and `std::exchange` empties the holder so that this happens once. For a post, the
        // remaining requests then get no response, including those that the loss itself prompts.
        // For a socket change only the socket is dead, so HTTP requests are still granted.
        const auto deadLink = [&] {
            if (written && Loop::Get().RealTime() >= tapped + written->patience)
                std::exchange(written, std::nullopt)->Lose();
            if (overSocket)
                AnswerAllBut(name, true);
            else
                while (!http->pending.empty())
                    http->pending.front().GiveNoResponse(), http->pending.pop_front();
        };
        // Starts at 1 s, so the loop stops one second short of `ChangePatience`. The control must
        // still be locked and nothing told at that point; two more seconds then lead to one second
        // past the limit, where both must have changed.
        for (Seconds spent = 1s; spent < ChangePatience; spent += 1s) {
            deadLink();
            Advance(1s);
        }
        if (control && control->IsActive())
            EXPECT_FALSE(control->IsInteractable()) << "it waits its patience";
        EXPECT_FALSE(toasts.contains(UserRefresh::ToldNotRefreshed)) << qPrintable(toasts.join(" | "));
        for (int second = 0; second < 2; ++second) deadLink(), Advance(1s);
        EXPECT_TRUE(toasts.contains(UserRefresh::ToldNotRefreshed)) << qPrintable(toasts.join(" | "));
        EXPECT_FALSE(Busy().IsShown() && !Busy().IsCancellable()) << "no overlay is left that none can close";
        if (control && control->IsActive())
            EXPECT_TRUE(control->IsInteractable()) << "free at its patience's end";

        // The link is back: the record tells, and the screen says how it ended.
        const qsizetype told = toasts.size();
        // A post needs no such step: its link is back as soon as requests are granted again and no
        // longer refused.
        if (overSocket) socket->SetConnected(true);
        Advance(5s);
        // Answered in two rounds, as the first answers may lead the app to ask for more after its
        // next turn. The change's own name is kept out of both, so a second send would stay in the
        // queue and be counted below.
        AnswerAllBut(name);
        Advance();
        AnswerAllBut(name);
        // Only a message added since the link came back counts, hence the comparison with the
        // number told before.
        EXPECT_GT(toasts.size(), told) << "its truth is told once the link is back";
        EXPECT_EQ(Sent(name), 0) << "never sent again";
    });
}

TEST_F(FrozenServer, EveryChangeWhoseReplyIsLostEndsAsTheServerEndedIt) {
    // What the app can conclude from the server's data once the reply is gone. The checks on the
    // control treat `NotDone` and `CannotTell` alike, as either may be tried again; the expected
    // message is what tells them apart.
    enum class Ending { Done, NotDone, CannotTell };
    using Samples::ContestOf, Samples::ListOf, Samples::QuestionOf;
    // Shared by the friend cases, where his presence in the list is the evidence. Listed after a
    // deletion, he proves that it was not made; missing after an invitation, he proves nothing, so
    // that case ends as `CannotTell`.
    const Json bob{{"id", "u2"}, {"username", "bob"}, {"points", 9}, {"league", "gold"}, {"avatar", "a1"}};
    const Json zone{{"id", "z"},     {"name", "Parvis"}, {"lat", 48.8576},      {"long", 2.3522},
                    {"radius", 200}, {"active", true},   {"namespace", "foot"}, {"sponsorid", "s1"}};
    const Json request{{"id", "n1"},      {"type", 1},         {"name", "bob"},
                       {"info", "Salut"}, {"imagedata", "a1"}, {"color", "#AA0000"}};
    // Takes the record by value, so the shared sample is left as it was: `with(zone, {{"used",
    // true}})` is the same zone with one more field, while `zone` itself stays unused.
    const auto with = [](Json record, const Json& changes) { return record.update(changes), record; };
    const auto untouched = [](User&, const Json&) {};
    const auto gained = [](User& user, const Json&) { user.bananas += 10; };
    const auto cannotTellGame =
        "Nous ne pouvons pas savoir si la partie a été lancée. Votre solde est à jour.";
    // One lost reply and its expected end. The members with a default may be left out: an empty
    // `ended` is not checked, and an empty `provoke` falls back on the exchange's own way to the
    // change.
    struct Case {
        const char* request;
        /// The row of the exchanges, among those of that name.
        int row;
        Ending verdict;
        /// The player's record as the server holds it, from what was sent.
        std::function<void(User&, const Json& sent)> server;
        /// The reads that the screen asks, and what the server answers.
        std::vector<std::pair<QString, Json>> reads;
        const char* told;
        /// The screen after a change that was made, as after its reply.
        std::function<bool()> ended = {};
        /// In place of the exchange's way to the change.
        Action provoke = {};
    };
    // The player changes a field before saving, so that the record tells whether it was saved.
    const Action saveANewName = [this] {
        Config().user->birthday = "2001-02-03";
        Gui().Open("EditProfilePanel");
        // The name sent is "Zoé", and the verdict comes from comparing it with the record. A
        // record with "Zoé" means saved, one left as it was means not saved, and "Zoë", neither
        // the old name nor the one sent, leaves it unknown.
        Find<InputField>("EditProfilePanel/firstName")->SetText("Zoé");
        Tap("onEdit");
    };
    // The same request recurs with different server data, and this data alone decides the verdict.
    // For `get-lootbox`, a grown balance and no box on offer give `Done`; an unchanged record with
    // box "day1" on offer gives `NotDone`; an unchanged record with box "day2" gives `CannotTell`.
    // A new case must state in `reads` what the screen asks for, in an order in which each read is
    // already waiting when its turn comes.
    const std::vector<Case> cases{
        {"get-lootbox",
         0,
         Ending::Done,
         gained,
         {{"check-lootbox", {{"success", false}, {"id", ""}}}},
         "Votre coffre a bien été ouvert : vous avez gagné 5 bananes.",
         [] { return Screen() == "HomePartnerPanel"; }},
        {"get-lootbox",
         0,
         Ending::NotDone,
         untouched,
         {{"check-lootbox", {{"success", true}, {"id", "day1"}, {"nextLoot", "day2"}}}},
         "Votre coffre n'a pas été ouvert. Vous pouvez réessayer."},
        {"get-lootbox",
         0,
         Ending::CannotTell,
         untouched,
         {{"check-lootbox", {{"success", true}, {"id", "day2"}, {"nextLoot", "day3"}}}},
         "Nous ne pouvons pas savoir si votre coffre a été ouvert. Votre solde est à jour."},
        {"shop-usepromo",
         0,
         Ending::Done,
         gained,
         {},
         "Bravo, votre code a été activé !",
         [this] { return analytics->Count("code_promo_utilisé") == 1; }},
        {"shop-usepromo",
         0,
         Ending::NotDone,
         untouched,
         {},
         "Votre code n'a pas été activé. Vous pouvez réessayer."},
        {"shop-activate-promocode",
         0,
         Ending::Done,
         [](User& user, const Json&) { user.jubojoker = "now"; },
         {},
         "Bravo, votre code a été activé !",
         [this] { return !IsVisible("CodePromoModal") && Screen() == "HomePartnerPanel"; }},
        {"shop-activate-promocode",
         0,
         Ending::CannotTell,
         [](User& user, const Json&) { user.bananas -= 5; },
         {},
         "Nous ne pouvons pas savoir si votre code a été activé. Votre solde est à jour."},
        {"updateprofile",
         0,
         Ending::Done,
         [](User& user, const Json& sent) { user.firstname = Field<QString>(sent, "firstname"); },
         {},
         "Vos informations ont été enregistrées !",
         [] { return Config().RequireUser().firstname == "Zoé"; },
         saveANewName},
        {"updateprofile",
         0,
         Ending::NotDone,
         untouched,
         {},
         "Vos informations n'ont pas été enregistrées. Vous pouvez réessayer.",
         {},
         saveANewName},
        {"updateprofile",
         0,
         Ending::CannotTell,
         [](User& user, const Json&) { user.firstname = "Zoë"; },
         {},
         "Nous ne pouvons pas savoir si vos informations ont été enregistrées : vérifiez votre profil avant "
         "de "
         "réessayer.",
         {},
         saveANewName},
        {"api:join-namespace",
         0,
         Ending::Done,
         [](User& user, const Json&) { user.namespaces << "other"; },
         {},
         "Vous avez bien rejoint l'espace Union Tilleul.",
         [this] { return !IsVisible("PrivacyModal") && Screen() == "PartnerHomePanel"; }},
        {"api:join-namespace",
         0,
         Ending::NotDone,
         untouched,
         {},
         "Vous n'avez pas rejoint cet espace. Vous pouvez réessayer."},
        {"api:addfriend",
         0,
         Ending::Done,
         untouched,
         {{"api:getfriends", ListOf("friends", {bob})}},
         "bob fait partie de vos amis.",
         [this] { return analytics->Count("ajout_pseudo_ami") == 1; }},
        {"api:addfriend",
         0,
         Ending::CannotTell,
         untouched,
         {{"api:getfriends", ListOf("friends", {})}},
         "Nous ne pouvons pas savoir si votre demande d'ami a été envoyée."},
        {"api:deletefriend",
         0,
         Ending::Done,
         untouched,
         {{"api:getfriends", ListOf("friends", {})}},
         "bob ne fait plus partie de vos amis.",
         [this] { return !IsVisible("AcceptRefuseModal") && Screen() == "FriendPanel"; }},
        {"api:deletefriend",
         0,
         Ending::NotDone,
         untouched,
         {{"api:getfriends", ListOf("friends", {bob})}},
         "bob fait toujours partie de vos amis. Vous pouvez réessayer."},
        {"api:notif-accept",
         0,
         Ending::Done,
         untouched,
         {{"api:notif-get", {{"notifs", Json::array()}}}},
         "La demande a bien été acceptée."},
        {"api:notif-deny",
         0,
         Ending::NotDone,
         untouched,
         {{"api:notif-get", {{"notifs", {request}}}}},
         "Votre réponse n'a pas été prise en compte. Vous pouvez réessayer.",
         [this, request] {
             // The request is back on its list, to be answered again.
             if (socket->Count("api:notif-get")) socket->Reply("api:notif-get", {{"notifs", {request}}});
             // Lets the list be rebuilt from the reply before the button is looked for.
             Advance();
             return IsVisible("DenyButton");
         }},
        {"vote",
         0,
         Ending::Done,
         untouched,
         {{"getwishlists", ListOf("questions", {QuestionOf("Quel lot ?", {{"voted", true}})})}},
         "Votre vote a bien été pris en compte.",
         [this] { return !IsVisible("Ballon"); }},
        {"partnerwishlistvote",
         0,
         Ending::NotDone,
         untouched,
         {{"getpartnerwishlists", {{"data", {QuestionOf("Quel lot ?")}}}}},
         "Votre vote n'a pas été pris en compte. Vous pouvez réessayer."},
        {"sharecontestpartner",
         0,
         Ending::Done,
         untouched,
         {{"getpartnercontests", ListOf("contests", {ContestOf("lot", {{"shared", true}})})}},
         "Votre partage a bien été pris en compte.",
         [this] {
             // The screen may ask for the contests again after the read listed above; that second
             // read has to be answered before the modal and the screen are judged.
             if (http->Count("getpartnercontests") > 0) Grant("getpartnercontests");
             return !IsVisible("ContestPartnerModal") && Screen() == "PartnerContestPanel";
         }},
        {"sharecontestpartner",
         0,
         Ending::CannotTell,
         untouched,
         {{"getpartnercontests", ListOf("contests", {})}},
         "Nous ne pouvons pas savoir si votre partage a été pris en compte."},
        {"get-located-content",
         0,
         Ending::Done,
         gained,
         {{"get-located", {{"located", {with(zone, {{"used", true}})}}}}},
         "Bien joué ! Reviens demain pour encore plus de bananes !"},
        {"get-located-content",
         0,
         Ending::NotDone,
         untouched,
         {{"get-located", {{"located", {zone}}}}},
         "La demande n'a pas abouti. Veuillez ré-essayer plus tard",
         [this] { return Find<Button>("ClaimReward")->IsInteractable(); }},
        {"participatecontestpartner",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si la question du concours a été ouverte. Votre solde est à jour."},
        {"getMailConfirm",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si l'e-mail de confirmation a été envoyé : vérifiez votre boîte mail "
         "avant de le demander à nouveau."},
        {"api:send-message",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si votre message a été envoyé.",
         [this] { return Text("FeedbackPanel/message") == "Bravo"; }},
        {"api:inviteduel",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si votre invitation a été envoyée."},
        {"api:duel-joinqueue",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si la recherche d'un adversaire a commencé. Votre solde est à jour."},
        {"trivia-request", 0, Ending::CannotTell, untouched, {}, cannotTellGame},
        {"request-regie", 0, Ending::CannotTell, untouched, {}, cannotTellGame},
        {"request-ar", 0, Ending::CannotTell, untouched, {}, cannotTellGame},
        {"join-ar-game", 0, Ending::CannotTell, untouched, {}, cannotTellGame},
        {"ar-useball",
         0,
         Ending::CannotTell,
         untouched,
         {},
         "Nous ne pouvons pas savoir si votre balle a été comptée. Votre solde est à jour."},
        {"register",
         0,
         Ending::Done,
         untouched,
         {{"login", {{"success", true}, {"data", "token###u1"}}}},
         "Votre compte a bien été créé.",
         [] { return Screen() == "LoadingPanel"; }},
        {"register",
         1,
         Ending::NotDone,
         untouched,
         {{"login", {{"success", false}, {"message", "Identifiants incorrects"}}}},
         "Votre compte n'a pas été créé. Vous pouvez réessayer."},
        {"fbregister",
         0,
         Ending::Done,
         untouched,
         {{"fblogin", {{"success", true}, {"data", "token###u1"}}}},
         "Votre compte a bien été créé.",
         [this] {
             // The wizard signs in, as after its reply.
             if (http->Count("fblogin") > 0)
                 http->Reply("fblogin", {{"success", true}, {"data", "token###u1"}});
             Advance();
             return Screen() == "LoadingPanel";
         }},
        {"appleregister",
         1,
         Ending::NotDone,
         untouched,
         {{"applelogin", {{"success", true}, {"data", "register"}}}},
         "Votre compte n'a pas été créé. Vous pouvez réessayer."},
    };
    for (const Case& lost : cases) {
        const QString name = lost.request;
        SCOPED_TRACE(qPrintable(name + ": " + lost.told));
        Config().ClearCredentials();
        SignIn();
        Settle();
        toasts.clear();
        // Several exchanges may share a name and differ in how they are reached, as the two rows
        // used for `register`. `row` picks one by position, and `at` throws if the table no longer
        // has that many.
        std::vector<const Exchange*> rows;
        for (const Exchange& one : exchanges)
            if (one.name == name) rows.push_back(&one);
        const Exchange& exchange = *rows.at(lost.row);
        // A registration starts signed out, so the session just opened is dropped again, user
        // record included. The block below that serves the player's record is then skipped, and
        // the verdict rests on the attempt to log in listed in `reads`.
        if (name.endsWith("register")) Config().ClearCredentials(), Config().user.reset();
        const int tapsBefore = Taps();
        lost.provoke ? lost.provoke() : exchange.provoke();
        AnswerAllBut(name);
        ASSERT_EQ(Sent(name), 1);
        // Sent by a tap, and not by a step of a form.
        const QPointer<Graphic> control = Taps() > tapsBefore ? TappedControl() : nullptr;

        // The reply is lost with its connection.
        Json sent;
        // The body is kept before the connection is lost, because the simulated server may build
        // its record from what was sent. On the socket the emit is taken first, so that it counts
        // as received, and the link is down for a second before it returns.
        if (http->Count(name) > 0) {
            const auto taken = http->Take(name);
            sent = taken.body;
            taken.Lose();
            Advance(1s);
        } else {
            sent = socket->Take(name);
            socket->SetConnected(false);
            Advance(1s);
            socket->SetConnected(true);
        }
        Advance();
        if (Config().SignedInUser()) {
            EXPECT_EQ(http->Count("loading"), 1) << "the player's record is asked for";
            // Announces a single part, so the one request to expect next is "loading/0". That part
            // carries the user as JSON printed into a string.
            http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
            // A copy, changed as the server would have changed it. The app's own record must stay
            // as it was until the reply arrives, or the comparison between old and new would find
            // no difference.
            User user = Config().RequireUser();
            lost.server(user, sent);
            http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(user))}});
            Advance();
        }
        for (const auto& [read, reply] : lost.reads) {
            if (control) EXPECT_FALSE(control->IsInteractable()) << "it waits until the server has said all";
            // Reported without ending the test: a read that was not asked has nothing to reply to,
            // so it is skipped and the remaining checks still run.
            if (http->Count(read) + socket->Count(read) == 0) {
                ADD_FAILURE() << qPrintable(read) << " is asked";
                continue;
            }
            http->Count(read) > 0 ? (void)http->Reply(read, reply) : (void)socket->Reply(read, reply);
            Advance();
        }
        EXPECT_EQ(Sent(name), 0) << "never sent again";
        EXPECT_TRUE(toasts.contains(lost.told)) << qPrintable(toasts.join(" | "));
        // The general message about the refreshed record would say nothing of this change, so it
        // must give way to the specific one.
        EXPECT_FALSE(toasts.contains(UserRefresh::ToldSignedIn)) << "the screen tells how it ended";
        // Called before `Settle`, as some of these functions answer a pending read themselves and
        // then judge the screen.
        if (lost.ended) EXPECT_TRUE(lost.ended()) << "it ends as after its reply";
        // A change that was made is left out, as there is nothing to try again. The control may
        // also have gone or been hidden with its screen, in which case it is not judged.
        if (lost.verdict != Ending::Done && control && control->IsActive())
            EXPECT_TRUE(control->IsInteractable()) << "it may be tried again";
        Settle();
        GoHome();
    }
}

}  // namespace
