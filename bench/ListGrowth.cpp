// A long feed opened, paged to its end and back, beside a bare list of as many rows that appears in a window
// of its own process and is scrolled the same way: what each keeps once it is back at the top. Then the same
// feed pulled to refresh and paged through again, at both pixel scales: what it keeps of the pages before.

#include <QProcessEnvironment>
#include <QQmlEngine>

#include "Bench.h"
#include "platform/widgets/ListContainer.h"

using Table::Amount;

namespace {

constexpr int Rows = Bench::LongRows;
/// Points a second on the way: fast enough to pass every row in a few seconds, slow enough to show each.
constexpr double TravelSpeed = 20000;
constexpr Seconds SettlingTime = 2s;
const QByteArray BareGrowthLine = "Bare list growth: ";

QQuickItem* FlickableIn(QQuickItem* item) {
    if (item->inherits("QQuickFlickable")) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FlickableIn(child)) return found;
    return nullptr;
}

QQuickItem* FlickableAround(QQuickItem* item) {
    while (item && !item->inherits("QQuickFlickable")) item = item->parentItem();
    if (!item) throw Failure("The list does not scroll");
    return item;
}

double End(const QQuickItem* view) {
    return view->property("contentHeight").toDouble() - view->height();
}

/// Scrolls the view to `to` at `TravelSpeed`, by the time gone at each frame, and returns once it shows it.
void Travel(QQuickWindow* window, QQuickItem* view, double to) {
    const double from = view->property("contentY").toDouble(), start = WallMs();
    RunUntilFrame(window, [&] {
        const double covered = TravelSpeed * (WallMs() - start) / 1000;
        const double y = from < to ? std::min(to, from + covered) : std::max(to, from - covered);
        view->setProperty("contentY", y);
        window->update();
        return y == to;
    });
}

double Resident() {
    return ResidentMegabytes(QCoreApplication::applicationPid());
}

/// A refresh that kept what the one before showed would hold a whole load more each time; the bar takes a
/// twentieth of that at each refresh, above what the heap and the renderer's caches vary by.
constexpr int Refreshes = 5;

/// Pages the feed on view to its end, then comes back to its top.
void LoadWhole(QQuickWindow* window, ListContainer* list) {
    QQuickItem* view = FlickableAround(list);
    // Each page is asked for once the end is reached.
    RunUntilFrame(window, [&] {
        view->setProperty("contentY", End(view));
        window->update();
        return list->RowCount() >= Rows;
    });
    Travel(window, view, End(view));
    Travel(window, view, 0);
    RunFor(SettlingTime);
}

struct Growth {
    /// From before the list is there, and from once its first rows are on view.
    double whole, afterFirstView;
};

/// What the bare list grows by, measured in a fresh process of these benchmarks.
Growth BareGrowth() {
    const QByteArrayList figures =
        ReferenceFigures("Reference.BareListGrowth", BareGrowthLine, "The bare list");
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

}  // namespace

/// Run by `BareGrowth` alone: it prints its figure for the one that started it.
TEST(Reference, BareListGrowth) {
    QQmlEngine engine;
    QQmlComponent layout(&engine, SOURCE_DIR "/bench/references/BareList.qml");
    const std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(layout.createWithInitialProperties({{"rows", 0}})));
    if (!window) throw Failure(layout.errorString());
    window->resize(405, 810);
    window->show();
    QQuickItem* view = FlickableIn(window->contentItem());
    RunUntilFrame(window.get(), [] { return true; });
    RunFor(SettlingTime);

    const double before = Resident();
    window->setProperty("rows", Rows);
    RunUntilFrame(window.get(), [] { return true; });
    RunFor(SettlingTime);
    const double shown = Resident();
    Travel(window.get(), view, End(view));
    Travel(window.get(), view, 0);
    RunFor(SettlingTime);
    std::printf("%s%f %f\n", BareGrowthLine.constData(), Resident() - before, Resident() - shown);
}

/// The app signed in, with a feed of `Rows` news that is not open yet.
class LongFeed : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        // The harness keeps every line of the log, which the app does not.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    ListContainer* Open(const LongList& kind) {
        server.Post("inflate", kind.inflate);
        RunFor(SettlingTime);
        kind.open();
        return Find<ListContainer>(kind.container);
    }
    ListContainer* Open() { return Open(Feed()); }

    /// What the list holds once paged to its end and back, against the bare list.
    void MeasureGrowth(const LongList& kind) {
        const Growth bare = BareGrowth();
        const double before = Resident();
        ListContainer* list = Open(kind);
        RunFor(SettlingTime);
        const double shown = Resident();
        LoadWhole(Window(), list);
        const Growth ours{Resident() - before, Resident() - shown};
        Table::Print(QString("Growth over %1 %2 rows, to the end and back").arg(Rows).arg(kind.name),
                     Amount(ours.whole, "MB"), "bare list " + Amount(bare.whole, "MB"), "at most 2 x",
                     ours.whole <= 2 * bare.whole);
        Table::PrintAside("from the first rows on view: ours, bare",
                          Amount(ours.afterFirstView, "MB, ") + Amount(bare.afterFirstView, "MB"));
        Table::PrintAside("rows built at the end of it", QString::number(list->Rows().size()));
    }
};

/// Run by `Refreshes` alone, once at each scale.
TEST_F(LongFeed, RefreshedAtTheScaleGiven) {
    const double before = Resident();
    ListContainer* list = Open();
    LoadWhole(Window(), list);
    const double loaded = Resident();
    QStringList each;
    for (int refresh = 0; refresh < Refreshes; ++refresh) {
        Pull("actuContainer");
        RunUntilFrame(Window(), [&] { return !list->IsLoading() && list->RowCount() > 0; });
        LoadWhole(Window(), list);
        each << QString::number(Resident() - loaded, 'f', 1);
    }
    const double grown = Resident() - loaded, firstLoad = loaded - before;
    const QString scale = QString::number(Window()->effectiveDevicePixelRatio());
    Table::Print(QString("Growth over %1 refreshes of %2 rows, scale %3").arg(Refreshes).arg(Rows).arg(scale),
                 Amount(grown, "MB"), "first load " + Amount(firstLoad, "MB"), "at most 1/4",
                 grown <= firstLoad / 4);
    Table::PrintAside("after each refresh (MB)", each.join(", "));
}

TEST(BothScales, Refreshes) {
    for (const char* scale : {"1", "2"}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LongFeed.RefreshedAtTheScaleGiven"});
        ASSERT_TRUE(child.waitForFinished(300'000) && child.exitCode() == EXIT_SUCCESS)
            << "The feed could not be measured at scale " << scale;
    }
}

TEST_F(LongFeed, ListGrowth) {
    MeasureGrowth(Feed());
}

TEST_F(LongFeed, LeaderboardGrowth) {
    MeasureGrowth(Ranking());
}

TEST_F(LongFeed, FriendsGrowth) {
    MeasureGrowth(Friends());
}
