// A tour of the screens: what a change costs, and what it leaves behind.

#include "Tour.h"

using Table::Amount;

namespace {

/// A tour with games played after it.
class PlayingTour : public Tour {
protected:
    void WalkAndPlay(int changes, int games) {
        Walk(changes, [this](const QString& screen) { Show(screen); });
        for (int game = 0; game < games; ++game) {
            Gui().ShowHomePartner();
            EnterGame(game % 2 ? BasketSpace : FootballSpace);
            Tap("OnGameQuit");
        }
        Gui().ShowHomePartner();
        RunFor(1s);
    }
};

}  // namespace

TEST_F(Tour, ScreenChange) {
    constexpr int rounds = 10;
    // The main thread also stands still while the render thread copies the scene.
    std::atomic<double> heldUp = 0;
    QObject watcher;
    const auto countHoldUp = [&](auto signal, int sign) {
        QObject::connect(
            Window(), signal, &watcher,
            [&heldUp, sign] {
                if (QThread::currentThread() != qApp->thread()) heldUp += sign * WallMs();
            },
            Qt::DirectConnection);
    };
    countHoldUp(&QQuickWindow::beforeSynchronizing, -1);
    countHoldUp(&QQuickWindow::afterSynchronizing, 1);

    std::vector<double> times;
    QMap<QString, std::vector<double>> byScreen;
    Seconds pause = 200ms;  // For the data and the pictures to arrive.
    const auto timeChange = [&](const QString& screen) {
        const double before = ThreadMs() + heldUp;
        Show(screen);
        times.push_back(ThreadMs() + heldUp - before);
        byScreen[screen].push_back(times.back());
        RunFor(pause);
    };
    Walk(round, timeChange);
    const std::vector<double> firstTimes = std::exchange(times, {});
    pause = 20ms;
    Walk(rounds * round, timeChange);

    const double most = Percentile(times, 0.95);
    Table::Print(QString("Screen change, main thread, 95 % of %1").arg(times.size()), Amount(most, "ms"), "",
                 "at most 16 ms", most <= 16);
    const auto slowest =
        std::ranges::max(byScreen.keys(), {}, [&](auto& name) { return Median(byScreen[name]); });
    Table::PrintAside("slowest screen, " + slowest, Amount(Median(byScreen[slowest]), "ms"));
    Table::PrintAside("first use, which builds it: median, worst",
                      Amount(Median(firstTimes), "ms, ") + Amount(std::ranges::max(firstTimes), "ms"));
}

TEST_F(PlayingTour, Growth) {
    // The harness keeps every line of the log, which the app does not.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    WalkAndPlay(5 * round, 6);
    const double before = ResidentMegabytes(QCoreApplication::applicationPid());
    WalkAndPlay(500, 20);
    const double growth = ResidentMegabytes(QCoreApplication::applicationPid()) - before;
    Table::Print("Growth over 500 screen changes and 20 games", Amount(growth, "MB"),
                 "after a warm-up " + Amount(before, "MB", 0), "at most 5 MB", growth <= 5);
}
