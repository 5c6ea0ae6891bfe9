#include <gtest/gtest.h>

#include <QProcess>

#include "Table.h"
#include "platform/services/Heap.h"
#include "support/TestMain.h"

namespace {

/// Stands in for the test report: says only why a figure could not be measured.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::fprintf(stderr, "The measurement went wrong: %s\n", result.message());
    }
};

const QStringList Benchmarks{"Process",     "ScreenChange",      "Basket",        "Football",  "News",
                             "Leaderboard", "Friends",           "Stream",        "Merge",     "Growth",
                             "ListGrowth",  "LeaderboardGrowth", "FriendsGrowth", "Refreshes", "ReaderTree",
                             "Clip",        "ClipTime",          "Changes",       "Session"};

}  // namespace

/// Runs the benchmarks named, or all. Each has a process of its own, so that none inherits another's heap.
/// A missed bar is no failure; a figure that could not be measured is.
int main(int argc, char* argv[]) {
    if (argc == 2 && QByteArray(argv[1]).startsWith("--gtest_filter=")) {
        Heap::ShareBetweenThreads();  // As the app's own `main` does.
        // Room for a phone's full screen.
        qputenv("JUBOLARK_XVFB_SCREEN", "1280x2048x24");
        auto& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
        return RunTests(argc, argv, TestDisplay::Xvfb);
    }

    const QCoreApplication application(argc, argv);
    const QStringList wanted = argc > 1 ? QCoreApplication::arguments().mid(1) : Benchmarks;
    Table::PrintHead();
    bool allMeasured = true;
    for (const QString& name : wanted) {
        if (Benchmarks.contains(name) &&
            QProcess::execute(QCoreApplication::applicationFilePath(), {"--gtest_filter=*." + name}) == 0)
            continue;
        std::fprintf(stderr, "%s crashed, failed, or is none of: %s\n", qPrintable(name),
                     qPrintable(Benchmarks.join(' ')));
        allMeasured = false;
    }
    Table::PrintLoad();
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}
