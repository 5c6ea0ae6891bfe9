/*
 * Reads clocks and memory, runs reference measurements in a second process, and keeps the event
 * loop turning for a time or until a frame. Clock readings have no meaningful zero, so callers
 * subtract one from another. What cannot be measured throws a `Failure`.
 */
#include "Gauges.h"

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <ctime>

#include "platform/loop/Failure.h"
#include "support/Processes.h"

namespace {

constexpr auto Patience = 60s;

double Read(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) throw Failure("A clock cannot be read");
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double WallMs() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadMs() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

// Counts all the threads of that process, but not its children.
double ProcessMs(qint64 pid) {
    clockid_t clock{};
    if (clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0) throw Failure("The process is gone");
    return Read(clock);
}

double ResidentMegabytes(qint64 pid) {
    QFile file(QString("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) throw Failure("The process is gone");
    const QByteArrayList words = file.readAll().simplified().split(' ');
    // Once the white space is simplified, the number is the word after `Rss:`. It is in units of
    // 1024 bytes: 100000 gives 102.4 MB.
    return words.at(words.indexOf("Rss:") + 1).toDouble() * 1024 / 1e6;
}

QByteArrayList ReferenceFigures(const QString& test, const QByteArray& mark, const QString& what,
                                const QStringList& settings) {
    ChildProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Split at the first `=` only, so a value may contain others.
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    if (!child.waitForFinished(60'000) || child.exitCode() != EXIT_SUCCESS)
        throw Failure(what + " could not be measured");
    // The test runner prints to the same output, and the mark tells the figures from its lines.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith(mark)) return line.mid(mark.size()).split(' ');
    throw Failure(what + " said nothing");
}

// The nearest rank: of 20 samples, a share of 0.95 takes the 19th and a share of 1 the largest.
// With no samples, `at` throws.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(std::ceil(share * samples.size())) - 1);
}

void RunFor(Seconds duration) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(duration), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

void RunUntilFrame(QQuickWindow* window, const std::function<bool()>& condition) {
    QEventLoop loop;
    // Judged as a frame begins, so that the frame which ends the wait is one that shows the result.
    bool holds = false;
    // Once the condition holds it is not asked again. The swap is listened for only after that
    // frame has synchronized, so the swap of an earlier frame cannot end the wait.
    QObject::connect(window, &QQuickWindow::afterAnimating, &loop, [&] {
        if (holds || !(holds = condition())) return;
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, &loop,
            [&] { QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit); },
            Qt::DirectConnection);
    });
    QTimer::singleShot(Patience, &loop, [&] { loop.exit(EXIT_FAILURE); });
    // The condition is judged only when a frame begins, and a still window might draw none.
    window->update();
    if (loop.exec() != EXIT_SUCCESS) throw Failure("Waited in vain for a frame");
}
