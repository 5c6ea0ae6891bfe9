#pragma once

#include <QString>

/// The printed table, a line at a time.
namespace Table {

void PrintHead();
void Print(const QString& figure, const QString& measured, const QString& reference, const QString& bar,
           bool holds);
/// A figure that has no bar, and helps to read the one above it.
void PrintAside(const QString& figure, const QString& measured);
/// How busy the machine was, without which no figure means much.
void PrintLoad();

/// "12.3 ms".
QString Amount(double value, const QString& unit, int decimals = 1);

}  // namespace Table
