#pragma once

#include <QStringList>

enum class TestDisplay { Offscreen, Xvfb };

/// Runs the tests, each with an empty data folder. A warning from Qt or QML fails the test that caused it.
int RunTests(int argc, char* argv[], TestDisplay display);

/// Lets Qt's warnings that contain this text pass, for the current test.
void AllowWarning(const QString& text);
/// Every line logged during the current test.
QStringList LoggedLines();
