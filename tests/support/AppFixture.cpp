/*
 * Collects toasts and turns logged exceptions into test failures from construction on, before the
 * app is started, so that what it reports while starting counts too.
 */
#include "support/AppFixture.h"

#include <QTest>

#include "platform/services/Audio.h"
#include "platform/services/Services.h"

AppFixture::AppFixture() {
    Toast::OnShown().Subscribe(&listener, [this](const QString& message) { toasts << message; });
    Log::OnMessage().Subscribe(&listener, [this](const QString& line, LogType type) {
        // The flag is read as the line arrives, so a test can allow exceptions midway.
        if (type == LogType::Exception && !exceptionsAllowed) ADD_FAILURE() << qPrintable(line);
    });
}

void AppFixture::StartApp() {
    Services::Provide<Application>(application);
    Services::ProvideDefault<Audio>();  // A silent one.
    app = std::make_unique<App>();
    Window()->requestActivate();
    WaitFor([this] { return Window()->isExposed() && Window()->isActive(); }, "the window");
}

void AppFixture::TearDown() {
    QuitApp();
}
