/*
 * Checks what becomes of changes handed to the refresh while it is settling an earlier one. The
 * test queues one change, answers the refresh of the record, and lets that change's callback queue
 * two more, which a second answer must then settle. Replies are sent by hand, so the test decides
 * when a refresh ends.
 */
#include "shell/link/UserRefresh.h"
#include "support/ScreenTest.h"

namespace {

class UserRefreshTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SignIn();
    }
    /// Answers the refresh of the player's record, which must be the only one under way.
    void AnswerRefresh() {
        // A failure here leaves this helper alone, not the test that called it, which then goes on
        // with no reply sent.
        ASSERT_EQ(http->Count("loading"), 1) << "one refresh at a time";
        http->Reply("loading", {{"numberToLoad", 1}, {"hash", "fresh"}});
        http->Reply("loading/0", {{"key", "user"}, {"value", PrintJson(ToJson(Config().RequireUser()))}});
        Advance();
    }
};

TEST_F(UserRefreshTest, ChangesEndedWhileARefreshSettlesWaitForTheNextOneAndAreEachSettledOnce) {
    UserRefresh& refresh = *UserRefresh::Instance();
    QStringList settled;
    std::vector<std::weak_ptr<void>> waiting;
    const auto settle = [&](const QString& name) -> UserRefresh::Settle {
        return [&settled, name](UserRefresh::Known known, std::shared_ptr<void>) {
            settled << name + (known == UserRefresh::Known::Record ? "" : " without the record");
            return true;
        };
    };
    // A judge that asks the socket what it needs: the link may then end changes whose reply is overdue.
    const UserRefresh::Settle judge = [&](UserRefresh::Known known, std::shared_ptr<void> waiter) {
        settle("first")(known, std::move(waiter));
        for (const QString name : {"second", "third"}) {
            Busy().Show(name);
            const auto waiter = std::make_shared<int>();
            // Kept weakly, so that expiry shows when the refresh has let go of its waiter: still
            // held after the first answer, gone after the second.
            waiting.push_back(waiter);
            refresh.AfterUnknownOutcome(waiter, true, Busy().CurrentWait(), settle(name));
        }
        return true;
    };
    refresh.AfterUnknownOutcome(std::make_shared<int>(), true, {}, judge);
    AnswerRefresh();
    EXPECT_THAT(settled, testing::ElementsAre("first"));
    EXPECT_TRUE(Busy().IsShown()) << "their overlay waits for their record";
    EXPECT_FALSE(waiting[0].expired());

    AnswerRefresh();
    EXPECT_THAT(settled, testing::ElementsAre("first", "second", "third"));
    EXPECT_FALSE(Busy().IsShown());
    EXPECT_TRUE(waiting[0].expired() && waiting[1].expired());
    // Ten more seconds must bring no third request.
    Advance(10s);
    EXPECT_EQ(http->Count("loading"), 0);
}

}  // namespace
