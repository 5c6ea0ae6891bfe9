#include <QTest>

#include "support/RelayedJourney.h"

namespace {

class BadNetwork : public RelayedJourney {};

TEST_F(BadNetwork, EachLinkGoesThroughItsRelayWhichCanCutIt) {
    Launch();
    EXPECT_GT(http.Connections(), 0);
    EXPECT_GT(socket.Connections(), 0);

    socket.Reset();
    socket.Refuse();
    WaitFor([] { return !Socket().Link().IsConnected(); }, "the socket to go");
    socket.Pass();
    WaitFor([] { return Socket().Link().IsConnected(); }, "the socket back");

    socket.BlackHole();
    WaitFor([] { return !Socket().Link().IsConnected(); }, "the socket to give up on a black hole");
    socket.Pass();
    WaitFor([] { return Socket().Link().IsConnected(); }, "the socket back");
}

}  // namespace
