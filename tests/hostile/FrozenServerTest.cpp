// Every change that the player starts, tapped while the server says nothing.

#include <QAccessible>

#include "hostile/HostileReplies.h"
#include "platform/widgets/Graphic.h"
#include "shell/link/Effects.h"

namespace {

class FrozenServer : public HostileReplies {
protected:
    static constexpr auto Notice = "Vérifier votre connexion internet";

    int Sent(const QString& name) const { return http->Count(name) + socket->Count(name); }
    /// Answers everything the app has asked but `kept`, as a server would that goes silent just then. While
    /// it `isSilent`, the emits that await a reply are left for `Settle`.
    void AnswerAllBut(const QString& kept, bool isSilent = false) {
        for (bool answered = true; answered;) {
            answered = false;
            for (const auto& request : http->pending)
                if (request.name != kept && !request.name.startsWith("/tiles/")) {
                    Grant(request.name), answered = true;
                    break;
                }
            for (const auto& sent : socket->emitted) {
                if (sent.name == kept || sent.name == "api:get-media") continue;
                // A read left unanswered would have the link dropped.
                const bool awaitsReply = std::ranges::any_of(exchanges, [&](const Exchange& exchange) {
                    return exchange.kind == Exchange::Request && WireName(exchange.name) == sent.name;
                });
                if (awaitsReply && isSilent) continue;
                awaitsReply ? Grant(sent.name) : (void)socket->Take(sent.name);
                answered = true;
                break;
            }
        }
    }
    /// The control that took the last tap.
    Graphic* TappedControl() const {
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
        const int tapsBefore = Taps();
        exchange.provoke();
        AnswerAllBut(name);
        ASSERT_EQ(Sent(name), 1);
        walked << name;

        // Sent by a tap, and not by a throw or a step of a form. A control that went with its row, as a
        // notification's, can take no second tap either.
        if (Taps() > tapsBefore && name != "ar-useball") {
            if (Graphic* control = TappedControl()) {
                EXPECT_FALSE(control->IsInteractable()) << "the control that sent it waits";
                Draw();
                const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
                // A toggle shows its effect at once, as a like: it is heard pressed meanwhile.
                if (heard->state().checkable)
                    EXPECT_TRUE(heard->state().checked) << "a toggle that waits is heard pressed";
                else
                    EXPECT_NE(heard->role(), QAccessible::Button)
                        << "a screen reader hears no button while it waits";
            }
            TapAt(LastTap());
        }
        Advance(9.5s);
        AnswerAllBut(name, true);
        EXPECT_EQ(Sent(name), 1) << "a second tap sends nothing";
        EXPECT_FALSE(Shows(Notice));
        Advance(1s);
        EXPECT_TRUE(Shows(Notice)) << "after 10 s of silence";

        Grant(name);
        EXPECT_FALSE(Shows(Notice));
        Settle();
        GoHome();
    }
    for (const char* repro : {"shop-usepromo", "trivia-answer", "participatecontest"})
        EXPECT_TRUE(walked.contains(repro)) << repro;
}

}  // namespace
