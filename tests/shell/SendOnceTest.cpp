/*
 * Checks that a change still awaiting its reply is not sent a second time for the same asker,
 * while another asker or a later showing may send it.
 */
#include "shell/navigation/Panel.h"
#include "support/ScreenTest.h"

namespace {

class SendOnceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    void SendMessage(QObject* asker) {
        Socket().Emit("api:send-message", {{"message", "Bonjour"}}, asker, [](const Json&) {});
    }
};

TEST_F(SendOnceTest, AChangeOnItsWayIsRefusedToItsAskerOnlyAndOnlyDuringTheShowingThatSentIt) {
    // The next asker is made where the first one was.
    alignas(QObject) std::byte place[sizeof(QObject)];
    auto* first = new (place) QObject;
    SendMessage(first);
    SendMessage(first);
    EXPECT_EQ(socket->Count("api:send-message"), 1) << "not sent twice";
    first->~QObject();
    auto* next = new (place) QObject;
    SendMessage(next);
    EXPECT_EQ(socket->Count("api:send-message"), 2) << "another asker";
    next->~QObject();

    Gui().Open("FeedbackPanel");
    Panel* screen = Gui().currentPanel;
    SendMessage(screen);
    SendMessage(screen);
    EXPECT_EQ(socket->Count("api:send-message"), 3);
    Gui().Open("HomePartnerPanel");
    Gui().Open("FeedbackPanel");
    // The panel object is reused, so only a new showing can explain the fourth sending.
    ASSERT_EQ(Gui().currentPanel, screen);
    SendMessage(screen);
    EXPECT_EQ(socket->Count("api:send-message"), 4) << "its next showing";
}

}  // namespace
