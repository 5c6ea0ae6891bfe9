/*
 * Runs WaitForLocation as a routine against a location double and records which of its two
 * callbacks fires, starting from an empty outcome at each Begin.
 */
#include "shell/util/LocationWait.h"
#include "support/ScreenTest.h"

namespace {

class LocationWaitTest : public ScreenTest {
protected:
    void Begin() {
        outcome.clear();
        StartRoutine(&listener, WaitForLocation([this](GeoPosition) { outcome += "located"; },
                                                [this] { outcome += "failed"; }));
    }
    QString outcome;
};

TEST_F(LocationWaitTest, AReadingCountsUntilTheNineteenthWait) {
    location->position.reset();
    Begin();
    Advance(18.5s);
    location->MoveTo({1, 2});
    Advance(1s);
    EXPECT_EQ(outcome, "located");
    EXPECT_TRUE(location->IsRunning());

    location->position.reset();
    Begin();
    // The same reading comes 1 s later than above: at 18.5 s a wait was still ahead, at 19.5 s the
    // nineteenth has passed. Failure also stops the location, which success leaves running.
    Advance(19.5s);
    location->MoveTo({1, 2});
    Advance(1s);
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(toasts, QStringList{"Nous n'arrivons pas à déterminer votre localisation !"});
    EXPECT_EQ(location->GetStatus(), Location::Status::Stopped);
}

TEST_F(LocationWaitTest, ASwitchedOffServiceFailsAtOnce) {
    location->enabled = false;
    Begin();
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(toasts, QStringList{"Vous devez activer la géolocalisation !"});
}

}  // namespace
