// A long feed opened, paged to its end and back, beside a bare list of as many rows that appears in a window
// of its own process and is scrolled the same way: what each keeps once it is back at the top.

#include <QQmlEngine>

#include "Bench.h"
#include "platform/widgets/ListContainer.h"

using Table::Amount;

namespace {

constexpr int Rows = 500;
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

struct Growth {
    /// From before the list is there, and from once its first rows are on view.
    double whole, afterFirstView;
};

/// What the bare list grows by, measured in a fresh process of these benchmarks.
Growth BareGrowth() {
    ChildProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Reference.BareListGrowth"});
    if (!child.waitForFinished(60'000) || child.exitCode() != EXIT_SUCCESS)
        throw Failure("The bare list could not be measured");
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith(BareGrowthLine)) {
            const QByteArrayList figures = line.mid(BareGrowthLine.size()).split(' ');
            return {figures.value(0).toDouble(), figures.value(1).toDouble()};
        }
    throw Failure("The bare list said nothing");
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

TEST_F(Bench, ListGrowth) {
    // The harness keeps every line of the log, which the app does not.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const Growth bare = BareGrowth();
    server.Post("inflate", {{"news", Rows}});
    RunFor(SettlingTime);

    const double before = Resident();
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    auto* list = Find<ListContainer>("actuContainer");
    QQuickItem* view = FlickableAround(list);
    RunFor(SettlingTime);
    const double shown = Resident();
    // Each page is asked for once the end is reached.
    RunUntilFrame(Window(), [&] {
        view->setProperty("contentY", End(view));
        Window()->update();
        return list->RowCount() >= Rows;
    });
    Travel(Window(), view, End(view));
    Travel(Window(), view, 0);
    RunFor(SettlingTime);
    const Growth ours{Resident() - before, Resident() - shown};
    Table::Print(QString("Growth over %1 news rows, to the end and back").arg(Rows), Amount(ours.whole, "MB"),
                 "bare list " + Amount(bare.whole, "MB"), "at most 2 x", ours.whole <= 2 * bare.whole);
    Table::PrintAside("from the first rows on view: ours, bare",
                      Amount(ours.afterFirstView, "MB, ") + Amount(bare.afterFirstView, "MB"));
    Table::PrintAside("rows built at the end of it", QString::number(list->Rows().size()));
}
