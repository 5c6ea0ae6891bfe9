#include <QRandomGenerator>
#include <QTest>

#include "accounts/signin/SignIn.h"
#include "support/Journey.h"

namespace {

/// Seeded taps, swipes, texts and Escapes across the app. `JUBOLARK_TAPS` and `JUBOLARK_SEED` make a longer
/// or another run. Any crash, warning or logged exception fails it, and so does an overlay that stays.
class RandomTaps : public Journey, public testing::WithParamInterface<bool> {
protected:
    RandomTaps()
        : Journey(
              {"JUBOLARK_COMPUTER_WAIT_MS=200", "JUBOLARK_DUEL_START_MS=50", "JUBOLARK_DUEL_TICK_MS=100"}) {}

    static int Setting(const char* name, int usual) {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
    }

    QPoint AnyPoint() { return {random.bounded(Window()->width()), random.bounded(Window()->height())}; }

    /// Every control under some probe is as likely as any other, so that small ones get their turn.
    QPoint AnyControl() {
        constexpr int probes = 80;
        std::vector<std::pair<QQuickItem*, QPoint>> controls;
        for (int probe = 0; probe < probes; ++probe) {
            const QPoint point = AnyPoint();
            QQuickItem* item = ItemAt(point);
            if (item &&
                std::ranges::none_of(controls, [&](const auto& known) { return known.first == item; }))
                controls.emplace_back(item, point);
        }
        return controls.empty() ? AnyPoint()
                                : controls[random.bounded(static_cast<int>(controls.size()))].second;
    }

    void Step() {
        const int dice = random.bounded(100);
        if (dice < 2)
            Press(Qt::Key_Escape);
        else if (dice < 6)
            for (const Qt::Key key : {Qt::Key_A, Qt::Key_Less, Qt::Key_7, Qt::Key_Return}) Press(key);
        else if (dice < 20)
            Swipe(AnyPoint(), AnyPoint(), 4);
        else
            TapAt(dice < 28 ? AnyPoint() : AnyControl());
        Draw();
        WaitFor([] { return (!Busy().IsShown() || Busy().IsCancellable()) && Screen() != "LoadingPanel"; },
                "the overlay to go, on " + Screen());
    }

    /// After a logout or a reset, so that the run does not go on as a guest.
    void SignInAgain() {
        if (Config().SignedInUser() || !Gui().IsActive() || Busy().IsShown()) return;
        Http().SendHTTPRequest("login", {{"username", "jubo"}, {"password", Password}}, &listener,
                               [](const HTTPResponse& response) {
                                   if (SignIn::Accept(SignIn::Reply::From(response.AsJson())))
                                       SignIn::Finish();
                               });
        WaitFor([] { return Config().HasToken() && Screen() != "LoadingPanel"; }, "the sign-in");
    }

    QRandomGenerator random{static_cast<quint32>(Setting("JUBOLARK_SEED", 1))};
};

TEST_P(RandomTaps, BreakNothing) {
    Launch();
    QSet<QString> visited;
    for (int step = Setting("JUBOLARK_TAPS", 250); step > 0 && !HasFailure(); --step) {
        if (GetParam()) SignInAgain();
        Step();
        for (const LayoutSlot* slot : Gui().Slots())
            if (slot->isVisible()) visited << slot->ViewClass();
    }
    std::cout << "Visited " << visited.size() << " of " << Gui().Slots().size() << " screens and modals\n";
}

INSTANTIATE_TEST_SUITE_P(As, RandomTaps, testing::Bool(),
                         [](const auto& test) { return test.param ? "Player" : "Guest"; });

}  // namespace
