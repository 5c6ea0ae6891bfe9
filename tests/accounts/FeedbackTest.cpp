/*
 * Sends a message from the feedback screen and from the tribu screen, and checks that the thanks,
 * the analytics event and the emptied field wait for the server's success.
 */
#include "support/ScreenTest.h"

using FeedbackTest = ScreenTest;

TEST_F(FeedbackTest, ThanksOnlyForAMessageThatWasTaken) {
    SignIn();
    for (const auto& [screen, thanks] : {std::pair("FeedbackPanel", "Merci pour votre feedback !"),
                                         {"TribuPanel", "Merci pour votre message"}}) {
        analytics->events.clear();
        Gui().Open(screen);
        Tap("SendMessage");
        // An empty message must not reach the socket.
        EXPECT_EQ(socket->Count("api:send-message"), 0);

        Type("message", "un\ndeux");
        Tap("SendMessage");
        socket->Reply("api:send-message", {{"success", false}, {"message", "Trop long"}});
        EXPECT_EQ(LastToast(), "Trop long");
        EXPECT_EQ(analytics->Count("message_tribu"), 0);

        // Nothing is typed again before this tap, so the refusal must have left the text in the
        // field.
        Tap("SendMessage");
        EXPECT_EQ(socket->Reply("api:send-message", {{"success", true}}), Json({{"message", "un<br>deux"}}));
        EXPECT_EQ(LastToast(), thanks);
        EXPECT_EQ(analytics->Count("message_tribu"), 1);
        EXPECT_EQ(Text("message"), "");
    }
}
