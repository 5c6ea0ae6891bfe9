#pragma once

#include "shell/Screens.h"
#include "support/Driver.h"
#include "support/Fakes.h"
#include "support/Printers.h"
#include "support/TestMain.h"

/// What screen tests and journeys share. An exception that the app logs fails the test, unless it is
/// expected.
class AppFixture : public testing::Test, public Driver {
protected:
    AppFixture();
    void TearDown() override;

    /// Starts the app; a test provides its own services before.
    void StartApp();
    /// Quits as the app does, saving its configuration.
    void QuitApp() { app.reset(); }
    /// For tests that feed the app bad input.
    void AllowExceptions() { exceptionsAllowed = true; }

    /// The class of the current screen.
    static QString Screen() { return Gui().CurrentView(); }
    QString LastToast() const { return toasts.value(toasts.size() - 1); }

    std::shared_ptr<FakeApplication> application = std::make_shared<FakeApplication>();
    QStringList toasts;
    /// Owns the test's own subscriptions.
    QObject listener;

private:
    bool exceptionsAllowed = false;
};
