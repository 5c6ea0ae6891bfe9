// The ball games in play and a long feed in motion, each beside a bare scene in a window of the same size.

#include <QQmlEngine>
#include <QTest>

#include "Bench.h"
#include "games/basket/ARGameManager.h"
#include "games/basket/ThrowBallManager.h"
#include "platform/widgets/ListContainer.h"

using namespace Jubolark::AR;
using Table::Amount;

namespace {

constexpr Seconds WarmUp = 500ms, BareTime = 2s;
/// Points a second: as fast as a finger can fling a list.
constexpr double ScrollSpeed = 2500;

/// The milliseconds from each frame that the window shows during `play` to the next.
std::vector<double> TimeFrames(QQuickWindow* window, const Action& play) {
    std::vector<double> frames;
    std::optional<double> last;
    QObject watcher;
    const auto timing = QObject::connect(
        window, &QQuickWindow::frameSwapped, &watcher,
        [&] {
            QMetaObject::invokeMethod(&watcher, [&, now = WallMs()] {
                if (last) frames.push_back(now - *last);
                last = now;
            });
        },
        Qt::DirectConnection);
    play();
    QObject::disconnect(timing);
    return frames;
}

/// Calls `move` at each frame with the seconds gone by.
void Animate(QQuickWindow* window, Seconds duration, const std::function<void(double)>& move) {
    QObject mover;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &mover,
        [&, start = WallMs()] {
            move((WallMs() - start) / 1000);
            window->update();
        },
        Qt::QueuedConnection);
    window->update();
    RunFor(duration);
}

std::vector<double> TimeBareScene(const QString& name, QSize size, QVariantMap properties = {}) {
    QQmlEngine engine;
    QQmlComponent layout(&engine, SOURCE_DIR "/bench/references/" + name + ".qml");
    const std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(layout.createWithInitialProperties(properties)));
    if (!window) throw Failure(layout.errorString());
    window->resize(size);
    window->show();
    const auto move = [&](double time) { window->setProperty("time", time); };
    RunUntilFrame(window.get(), [] { return true; });
    Animate(window.get(), WarmUp, move);
    return TimeFrames(window.get(), [&] { Animate(window.get(), BareTime, move); });
}

double Rate(const std::vector<double>& frames) {
    return 1000 * frames.size() / std::reduce(frames.begin(), frames.end());
}

void Compare(const QString& figure, const std::vector<double>& frames, const std::vector<double>& bare) {
    const double ratio = Rate(frames) / Rate(bare), longest = Percentile(frames, 1);
    Table::Print(figure + ", frame rate", Amount(Rate(frames), "fps, ", 0) + Amount(ratio, "x", 2),
                 "bare scene " + Amount(Rate(bare), "fps", 0), "at least 0.9 x", ratio >= 0.9);
    Table::Print(figure + ", longest frame", Amount(longest, "ms"),
                 "bare scene " + Amount(Percentile(bare, 1), "ms"), "at most 50 ms", longest <= 50);
}

class FrameRates : public Bench {
protected:
    static constexpr int Balls = 3;

    /// Plays a few balls from the moment the first is there.
    void TimeGame(const QString& figure, const QString& space, const std::function<bool()>& isReady,
                  const Action& playBall) {
        const auto bare = TimeBareScene("BareBall", Window()->size());
        EnterGame(space);
        RunFor(WarmUp);
        RunUntilFrame(Window(), isReady);
        Compare(figure,
                TimeFrames(Window(),
                           [&] {
                               for (int ball = 0; ball < Balls; ++ball) {
                                   playBall();
                                   RunUntilFrame(Window(), isReady);
                               }
                           }),
                bare);
        const auto hits = std::ranges::count_if(
            server.Requests("ar-useball"), [](const Json& ball) { return Field<bool>(ball, "succeed"); });
        Table::PrintAside("balls that scored", QString("%1 of %2").arg(hits).arg(Balls));
    }

    void Drag(QPoint from, QPoint by, Seconds duration) {
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        Animate(Window(), duration,
                [&](double time) { QTest::mouseMove(Window(), from + by * (time / duration.count())); });
        QTest::mouseMove(Window(), from + by);
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + by);
    }
};

}  // namespace

TEST_F(FrameRates, Basket) {
    TimeGame(
        "Basketball", BasketSpace, [] { return ThrowBallManager::Instance()->IsReady(); },
        [this] {
            const QVector3D ball = ThrowBallManager::Instance()->CurrentBall()->Position();
            Drag(ARGameManager::Instance()->ToWindow(ball).toPoint(), {0, -Window()->height() / 4}, 200ms);
        });
}

TEST_F(FrameRates, Football) {
    TimeGame(
        "Football", FootballSpace, [this] { return IsVisible("shoot"); },
        [this] {
            const QQuickItem* shoot = Find("shoot");
            Drag(shoot->mapToScene(shoot->boundingRect().center()).toPoint(), {}, 700ms);
        });
}

TEST_F(FrameRates, News) {
    constexpr size_t rows = 500;
    constexpr int stretches = 3;
    const auto bare = TimeBareScene("BareList", Window()->size(), {{"speed", ScrollSpeed}});
    server.Post("inflate", {{"news", rows}});
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    auto* list = Find<ListContainer>("actuContainer");
    QQuickItem* view = list;
    while (!view->inherits("QQuickFlickable")) view = view->parentItem();
    const auto end = [&] { return view->property("contentHeight").toDouble() - view->height(); };
    const auto paging = TimeFrames(Window(), [&] {
        RunUntilFrame(Window(), [&] {
            view->setProperty("contentY", end());
            Window()->update();
            return list->RowCount() >= rows;
        });
    });
    RunFor(WarmUp);

    // The top, the middle and the end of the feed: the whole would take more than a minute.
    const double stretch = ScrollSpeed * BareTime.count();
    Compare("Scrolling 500 news rows",
            TimeFrames(Window(),
                       [&] {
                           for (int part = 0; part < stretches; ++part) {
                               const double from = (end() - stretch) * part / (stretches - 1);
                               Animate(Window(), BareTime, [&](double time) {
                                   view->setProperty("contentY", from + ScrollSpeed * time);
                               });
                           }
                       }),
            bare);
    Table::PrintAside("longest frame while its 50 pages came", Amount(Percentile(paging, 1), "ms"));
}
