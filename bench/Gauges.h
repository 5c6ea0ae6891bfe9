#pragma once

#include <vector>

#include "platform/loop/Loop.h"

/// Milliseconds on a steady clock.
double WallMs();
/// Milliseconds that the calling thread has spent on a core.
double ThreadMs();
/// The same for all the threads of a process.
double ProcessMs(qint64 pid);
double ResidentMegabytes(qint64 pid);

/// Runs the benchmark `test` alone, in a fresh process of these benchmarks whose environment adds
/// `settings` ("NAME=value"), and gives the figures that it printed after `mark` on a line of their own.
/// Throws, naming `what`, when it fails or prints none.
QByteArrayList ReferenceFigures(const QString& test, const QByteArray& mark, const QString& what,
                                const QStringList& settings = {});

/// The least value that `share` of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

/// Runs the event loop as the app's `main` does. The driver's waits poll, which would slow the frames.
void RunFor(Seconds duration);
/// The same, until the condition holds after one of the window's frames. Throws when it never does.
void RunUntilFrame(QQuickWindow* window, const std::function<bool()>& condition);
