// A screen reader reading the hub's whole tree, node by node as it asks over the accessibility bus, beside
// Qt's own tree of a bare window that holds as many items.

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>

#include "Bench.h"
#include "shell/navigation/CoveredWindowAccessible.h"

using Table::Amount;

namespace {

constexpr int Readings = 30;
const QByteArray BareLine = "Bare tree reading: ";

/// What a reader asks of a node: what it is, its children, and where each of them says it lies.
void Read(QAccessibleInterface* node, int& nodes, qsizetype& said) {
    ++nodes;
    said +=
        node->text(QAccessible::Name).size() + node->role() + node->state().focused + node->rect().width();
    const int count = node->childCount();
    for (int index = 0; index < count; ++index) {
        QAccessibleInterface* child = node->child(index);
        if (!child) continue;
        if (QAccessibleInterface* parent = child->parent()) said += parent->indexOfChild(child);
        Read(child, nodes, said);
    }
}

struct Reading {
    double ms;
    int nodes;
};

/// The median time of a whole reading of the window's tree, on the main thread.
Reading ReadWhole(QQuickWindow* window) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) throw Failure("The window has no accessible tree");
    int nodes = 0;
    qsizetype said = 0;
    Read(root, nodes, said);  // Every interface made once, as a reader's first look does.
    std::vector<double> times;
    for (int reading = 0; reading < Readings; ++reading) {
        nodes = 0;
        const double before = ThreadMs();
        Read(root, nodes, said);
        times.push_back(ThreadMs() - before);
    }
    if (said == 0) throw Failure("The tree says nothing");
    return {Median(times), nodes};
}

int CountItems(const QQuickItem* item) {
    int count = 1;
    for (const QQuickItem* child : item->childItems()) count += CountItems(child);
    return count;
}

struct Bare {
    Reading reading;
    int items;
};

/// The reading of a bare window shaped to these counts, measured in a fresh process of these benchmarks.
Bare BareReading(int groups, int rows, int padding) {
    const QByteArrayList figures =
        ReferenceFigures("Reference.BareTreeReading", BareLine, "The bare tree",
                         {QString("BARE_TREE=%1 %2 %3").arg(groups).arg(rows).arg(padding)});
    return {{figures.value(0).toDouble(), figures.value(1).toInt()}, figures.value(2).toInt()};
}

}  // namespace

/// Run by `ReaderTree` alone: it prints its figures for the one that started it.
TEST(Reference, BareTreeReading) {
    const QStringList shape = qEnvironmentVariable("BARE_TREE").split(' ');
    ASSERT_EQ(shape.size(), 3);
    QQmlEngine engine;
    QQmlComponent layout(&engine, SOURCE_DIR "/bench/references/BareTree.qml");
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(layout.createWithInitialProperties(
        {{"groups", shape[0].toInt()}, {"rows", shape[1].toInt()}, {"padding", shape[2].toInt()}})));
    if (!window) throw Failure(layout.errorString());
    window->resize(405, 810);
    window->show();
    RunUntilFrame(window.get(), [] { return true; });
    const Reading reading = ReadWhole(window.get());
    std::printf("%s%f %d %d\n", BareLine.constData(), reading.ms, reading.nodes,
                CountItems(window->contentItem()));
}

TEST_F(Bench, ReaderTree) {
    RunFor(2s);  // For the hub's data and pictures to arrive.
    const Reading ours = ReadWhole(Window());
    const int items = CountItems(Window()->contentItem());
    const int groups = QAccessible::queryAccessibleInterface(Window())->childCount();
    // The window, its panes and their captions are the nodes; the rest of the items are plain.
    const int rows = std::max(1, (ours.nodes - 1 - groups) / std::max(1, groups));
    const int padding =
        std::max(0, (items - 1 - 2 * groups - groups * rows * 2) / std::max(1, groups * rows));
    const Bare bare = BareReading(groups, rows, padding);
    Table::Print(QString("Reading the hub's tree, %1 nodes of %2 items").arg(ours.nodes).arg(items),
                 Amount(ours.ms, "ms"),
                 "bare window " + Amount(bare.reading.ms, "ms") +
                     QString(", %1 nodes of %2 items").arg(bare.reading.nodes).arg(bare.items),
                 "at most 2 x", ours.ms <= 2 * bare.reading.ms);

    // Once the window's items have changed, its children are found again at the first reading.
    std::vector<double> firsts;
    for (int reading = 0; reading < Readings; ++reading) {
        CoveredWindowAccessible::Reread(Window());
        const double before = ThreadMs();
        int nodes = 0;
        qsizetype said = 0;
        Read(QAccessible::queryAccessibleInterface(Window()), nodes, said);
        firsts.push_back(ThreadMs() - before);
    }
    Table::PrintAside("the first reading after the window's items change", Amount(Median(firsts), "ms"));
}
