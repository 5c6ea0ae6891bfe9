/*
 * Formats the benchmarks' figures as rows of left-aligned columns and writes each to standard
 * output at once.
 */
#include "Table.h"

#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

void PrintCells(const QString& figure, const QString& measured, const QString& reference = {},
                const QString& bar = {}, const QString& verdict = {}) {
    // Negative widths pad on the right; a longer cell is not cut but pushes the rest along. A cell
    // must not hold a marker such as %3, which a later `arg` would fill.
    const QString line = QString("%1 %2 %3 %4 %5")
                             .arg(figure, -52)
                             .arg(measured, -22)
                             .arg(reference, -26)
                             .arg(bar, -18)
                             .arg(verdict);
    // An aside leaves three cells empty, whose padding would trail the row.
    std::puts(qPrintable(QString(line).remove(QRegularExpression(" +$"))));
    // Piped output is buffered, so a row could otherwise land after a child process's lines.
    std::fflush(stdout);
}

}  // namespace

void Table::PrintHead() {
    PrintCells("Figure", "Measured", "Reference", "Bar", "Holds");
}

void Table::Print(const QString& figure, const QString& measured, const QString& reference,
                  const QString& bar, bool holds) {
    PrintCells(figure, measured, reference, bar, holds ? "yes" : "NO");
}

void Table::PrintAside(const QString& figure, const QString& measured) {
    PrintCells("  " + figure, measured);
}

void Table::PrintLoad() {
    double load = 0;
    // On failure the load stays 0.
    getloadavg(&load, 1);
    std::printf("Load average over the last minute: %.1f, on %d cores\n", load, QThread::idealThreadCount());
}

QString Table::Amount(double value, const QString& unit, int decimals) {
    return QString::number(value, 'f', decimals) + ' ' + unit;
}
