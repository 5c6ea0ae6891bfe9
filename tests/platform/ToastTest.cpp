#include "platform/scene/SceneManager.h"
#include "platform/services/Toast.h"
#include "support/ScreenTest.h"

namespace {

constexpr Seconds Step = 50ms;

class ToastTest : public ScreenTest {
protected:
    struct Seen {
        QString message;
        Seconds onView;
    };

    /// What the bubble shows, one message after the other, and for how long, until it has nothing more.
    std::vector<Seen> Watch() {
        const auto* host = SceneManager::Current()->findChild<ToastHost*>();
        std::vector<Seen> seen;
        bool wasShowing = false;
        for (Seconds quiet = 0s; quiet < 5s; Advance(Step)) {
            const bool showing = host->property("showing").toBool();
            const QString message = host->property("message").toString();
            if (showing && (!wasShowing || seen.back().message != message)) seen.push_back({message, 0s});
            if (showing) seen.back().onView += Step;
            quiet = showing ? 0s : quiet + Step;
            wasShowing = showing;
        }
        return seen;
    }

    /// Each line of `seen` shows its message, in turn, for at least that long.
    static void ExpectSeen(const std::vector<Seen>& seen, const std::vector<Seen>& expected) {
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t index = 0; index < seen.size(); ++index) {
            EXPECT_EQ(seen[index].message, expected[index].message);
            EXPECT_GT(seen[index].onView, expected[index].onView - Step / 2)
                << qPrintable(seen[index].message);
        }
    }
};

TEST_F(ToastTest, MessagesAskedTogetherAreEachReadInTurn) {
    const QString longer(100, 'x');
    Toast::Show("Premier");
    Toast::Show(longer);
    Toast::Show("Troisième");
    // The shortest toast stays two seconds; a longer one as long as it takes to read it.
    ExpectSeen(Watch(), {{"Premier", 2s}, {longer, 4.5s}, {"Troisième", 2s}});
}

TEST_F(ToastTest, AMessageAskedAgainWhileOnViewOrWaitingIsShownOnce) {
    Toast::Show("Enregistré");
    Advance(1s);  // Of its two.
    Toast::Show("Enregistré");
    Toast::Show("Envoyé");
    Toast::Show("Envoyé");
    Toast::Show("Enregistré");  // On view still.
    ExpectSeen(Watch(), {{"Enregistré", 1s}, {"Envoyé", 2s}});

    Toast::Show("Enregistré");  // Gone, so news again.
    ExpectSeen(Watch(), {{"Enregistré", 2s}});
}

TEST_F(ToastTest, ALongQueueDropsItsOldestWaiting) {
    std::vector<Seen> expected;
    for (int index = 0; index <= 3 * ToastHost::MostWaiting; ++index) {
        const QString message = "Message " + QString::number(index);
        Toast::Show(message);
        if (index == 0 || index > 2 * ToastHost::MostWaiting) expected.push_back({message, 2s});
    }
    ExpectSeen(Watch(), expected);
}

TEST_F(ToastTest, AnUnconfirmedPlayerReadsBothMessagesOfASave) {
    SignIn();
    Config().user->validated = false;
    Gui().Open("ProfilePanel");
    Tap("Enregistrer");
    http->Reply("updateprofile", {{"success", true}});
    http->Reply("getMailConfirm",
                {{"success", true}, {"message", "Un e-mail de confirmation vous a été envoyé."}});
    ExpectSeen(Watch(), {{"Vos informations ont été enregistrées !", 2s},
                         {"Un e-mail de confirmation vous a été envoyé.", 2s}});
}

}  // namespace
