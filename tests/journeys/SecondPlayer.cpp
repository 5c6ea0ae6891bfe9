/*
 * Runs the test executable a second time as a child process and drives it by lines of text. The
 * constructor starts it on one disabled test, `Order` writes a line and reads until a marked
 * answer comes, and the loop at the end obeys. Closing the child's input ends that loop, which is
 * how the destructor lets it finish.
 */
#include "journeys/SecondPlayer.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "support/Journey.h"

namespace {

constexpr auto AssetsVariable = "JUBOLARK_FIRST_PLAYER_ASSETS";
/// Tells an answer from the test runner's own output.
constexpr QLatin1String AnswerMark("answer:");

bool HasOrder() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A closed input counts as well: the loop wakes, `getline` fails and the test ends.
    return poll(&input, 1, 0) > 0;
}

}  // namespace

SecondPlayer::SecondPlayer(Driver& first, const DevServer& server) : driver(first) {
    server.Post("quiet", {{"username", "lila"}});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(AssetsVariable, server.AssetsFolder());
    environment.insert("TMPDIR", scratch.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests", "--gtest_filter=Journey.DISABLED_SecondPlayer"});
}

SecondPlayer::~SecondPlayer() {
    // A killed child has no exit code worth checking.
    if (process.state() != QProcess::Running) return;
    process.closeWriteChannel();
    process.waitForFinished();
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
}

QString SecondPlayer::Order(const QString& order) {
    process.write(order.toUtf8() + '\n');
    for (;;) {
        driver.WaitFor([this] { return process.canReadLine(); }, "the second player to " + order);
        // Drops the newline.
        const QString line = process.readLine().chopped(1);
        if (line.startsWith(AnswerMark)) return line.mid(AnswerMark.size());
        Log::Info("Second player: " + line);
    }
}

/// No test, but the far side of `SecondPlayer`.
TEST_F(Journey, DISABLED_SecondPlayer) {
    qputenv("JUBOLARK_ASSETS", qgetenv(AssetsVariable));
    Launch();
    SignIn("lila", false);
    for (std::string line; WaitFor(HasOrder, "an order"), std::getline(std::cin, line);) {
        const QString order = QString::fromStdString(line), path = order.section(' ', 1);
        WaitForVisible(path);
        // Read before the tap, which may change or remove the item.
        const QString text = Text(path);
        if (order.startsWith("tap")) Tap(path);
        std::cout << (AnswerMark + text).toStdString() << std::endl;
    }
}
