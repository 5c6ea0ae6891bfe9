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
/// Each figure and its bare scene take turns, so that both meet the machine in the same moods. A game's turn
/// is a ball, and a game gives few.
constexpr int ScrollTurns = 5, BallTurns = 3;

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

double Rate(const std::vector<double>& frames) {
    return 1000 * frames.size() / std::reduce(frames.begin(), frames.end());
}

/// One of the layouts in `references`, in a window of its own that is shown for its turns only.
class BareScene {
public:
    BareScene(const QString& name, QSize size, const QVariantMap& properties = {})
        : layout(&engine, SOURCE_DIR "/bench/references/" + name + ".qml"),
          window(qobject_cast<QQuickWindow*>(layout.createWithInitialProperties(properties))) {
        if (!window) throw Failure(layout.errorString());
        window->resize(size);
    }

    std::vector<double> Turn() {
        window->show();
        const auto move = [&](double time) { window->setProperty("time", time); };
        RunUntilFrame(window.get(), [] { return true; });
        Animate(window.get(), WarmUp, move);
        auto frames = TimeFrames(window.get(), [&] { Animate(window.get(), BareTime, move); });
        window->hide();
        return frames;
    }

private:
    QQmlEngine engine;
    QQmlComponent layout;
    const std::unique_ptr<QQuickWindow> window;
};

/// The frames of each turn of a figure and of its bare scene.
struct Turns {
    std::vector<std::vector<double>> ours, bare;

    /// Runs a turn of the bare scene, then `play` with the app's window alone, `count` times.
    void Take(int count, QQuickWindow* app, BareScene& scene,
              const std::function<std::vector<double>(int)>& play) {
        for (int turn = 0; turn < count; ++turn) {
            app->hide();
            bare.push_back(scene.Turn());
            app->show();
            RunUntilFrame(app, [] { return true; });
            ours.push_back(play(turn));
        }
    }
};

std::vector<double> Rates(const std::vector<std::vector<double>>& turns) {
    std::vector<double> rates;
    for (const auto& frames : turns) rates.push_back(Rate(frames));
    return rates;
}

QString Spread(const std::vector<double>& rates) {
    return Amount(std::ranges::min(rates), "to ", 0) + Amount(std::ranges::max(rates), "fps", 0);
}

void Compare(const QString& figure, const Turns& turns) {
    const auto ours = Rates(turns.ours), bare = Rates(turns.bare);
    std::vector<double> ratios, all;
    for (size_t turn = 0; turn < ours.size(); ++turn) ratios.push_back(ours[turn] / bare[turn]);
    double longestBare = 0;
    for (const auto& frames : turns.ours) all.insert(all.end(), frames.begin(), frames.end());
    for (const auto& frames : turns.bare) longestBare = std::max(longestBare, Percentile(frames, 1));
    const double ratio = Median(ratios), longest = Percentile(all, 1);
    Table::Print(figure + ", frame rate", Amount(Median(ours), "fps, ", 0) + Amount(ratio, "x", 2),
                 "bare scene " + Amount(Median(bare), "fps", 0), "at least 0.9 x", ratio >= 0.9);
    Table::PrintAside(QString("%1 turns each: ours, bare").arg(ours.size()),
                      Spread(ours) + ", " + Spread(bare));
    Table::Print(figure + ", longest frame", Amount(longest, "ms"), "bare scene " + Amount(longestBare, "ms"),
                 "at most 50 ms", longest <= 50);
}

class FrameRates : public Bench {
protected:
    /// Plays a ball at each turn, from the moment it is there.
    void TimeGame(const QString& figure, const QString& space, const std::function<bool()>& isReady,
                  const Action& playBall) {
        BareScene bare("BareBall", Window()->size());
        EnterGame(space);
        RunFor(WarmUp);
        RunUntilFrame(Window(), isReady);
        Turns turns;
        turns.Take(BallTurns, Window(), bare, [&](int) {
            RunUntilFrame(Window(), isReady);
            return TimeFrames(Window(), [&] {
                playBall();
                RunUntilFrame(Window(), isReady);
            });
        });
        Compare(figure, turns);
        const auto hits = std::ranges::count_if(
            server.Requests("ar-useball"), [](const Json& ball) { return Field<bool>(ball, "succeed"); });
        Table::PrintAside("balls that scored", QString("%1 of %2").arg(hits).arg(BallTurns));
    }

    /// Pages the list to its end, then scrolls stretches of it at a finger's speed, turn by turn with the
    /// bare list.
    void ScrollThrough(const LongList& kind) {
        BareScene bare("BareList", Window()->size(), {{"speed", ScrollSpeed}});
        server.Post("inflate", kind.inflate);
        kind.open();
        auto* list = Find<ListContainer>(kind.container);
        QQuickItem* view = list;
        while (!view->inherits("QQuickFlickable")) view = view->parentItem();
        const auto end = [&] { return view->property("contentHeight").toDouble() - view->height(); };
        const auto paging = TimeFrames(Window(), [&] {
            RunUntilFrame(Window(), [&] {
                view->setProperty("contentY", end());
                Window()->update();
                return list->RowCount() >= LongRows;
            });
        });
        RunFor(WarmUp);

        // Stretches from the top to the end of the list, one a turn: the whole would take more than a minute.
        const double stretch = ScrollSpeed * BareTime.count();
        Turns turns;
        turns.Take(ScrollTurns, Window(), bare, [&](int turn) {
            const double from = std::max(0.0, end() - stretch) * turn / (ScrollTurns - 1);
            view->setProperty("contentY", from);
            RunFor(WarmUp);
            return TimeFrames(Window(), [&] {
                Animate(Window(), BareTime, [&](double time) {
                    view->setProperty("contentY", std::min(end(), from + ScrollSpeed * time));
                });
            });
        });
        Compare(QString("Scrolling %1 %2 rows").arg(LongRows).arg(kind.name), turns);
        const double longestPaging = Percentile(paging, 1);
        QString name = kind.name;
        name[0] = name[0].toUpper();
        Table::Print(QString("%1, longest frame while its %2 pages came").arg(name).arg(LongRows / 10),
                     Amount(longestPaging, "ms"), "", "at most 50 ms", longestPaging <= 50);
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
    ScrollThrough(Feed());
}

TEST_F(FrameRates, Leaderboard) {
    ScrollThrough(Ranking());
}

TEST_F(FrameRates, Friends) {
    ScrollThrough(Friends());
}
