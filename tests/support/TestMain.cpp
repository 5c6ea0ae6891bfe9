/*
 * Runs the tests in surroundings of their own: the environment and the display are set up before
 * the application object, which reads them. A message handler logs what Qt says and turns an
 * unexpected warning into a test failure, while a listener gives each test an empty log and data
 * folder.
 */
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>
#include <mutex>

#include "app/App.h"
#include "platform/loop/Loop.h"
#include "platform/services/Services.h"
#include "support/Processes.h"

namespace {

/// What the video decoder says on a machine without sound, before it plays on.
const QStringList NoSoundServer{"pa_context_connect() failed", "Failed to connect: Connection refused"};

// Guards both lists, since Qt calls the handler on whichever thread logs.
std::mutex logMutex;
QStringList lines, allowed;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::lock_guard lock(logMutex);
    lines << message;
    // Qt aborts after a fatal message, so the log printed at a test's end would never come.
    if (type == QtFatalMsg) std::cerr << qPrintable(message) << std::endl;
    // Messages of the category "app" are logged but never fail a test.
    if (type == QtDebugMsg || type == QtInfoMsg || qstrcmp(context.category, "app") == 0) return;
    if (std::ranges::none_of(allowed, [&](const QString& text) { return message.contains(text); }))
        ADD_FAILURE() << "Qt warned: " << qPrintable(message);
}

class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder.emplace();
        qputenv("XDG_DATA_HOME", folder->path().toUtf8());
        qunsetenv("JUBOLARK_ASSETS");
        const std::lock_guard lock(logMutex);
        lines.clear();
        allowed = NoSoundServer;
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        // Comes before the log is printed and the folder removed, so that what is logged here is
        // shown too.
        Services::Clear();
        Loop::Get().Reset();
        if (test.result()->Failed())
            std::cerr << "The log:\n" << qPrintable(LoggedLines().join('\n')) << '\n';
        folder.reset();
    }

    std::optional<QTemporaryDir> folder;
};

}  // namespace

void AllowWarning(const QString& text) {
    const std::lock_guard lock(logMutex);
    // Holds until the next test starts, which resets the list.
    allowed << text;
}

QStringList LoggedLines() {
    const std::lock_guard lock(logMutex);
    return lines;
}

int RunTests(int argc, char* argv[], TestDisplay display) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("QML_DISK_CACHE_PATH", runtime.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    // Declared before the application, so that it is destroyed after it and the display outlives
    // its user.
    std::optional<XServer> xServer;
    if (display == TestDisplay::Xvfb) xServer.emplace();
    qputenv("QT_QPA_PLATFORM", xServer ? "xcb" : "offscreen");
    if (!xServer) qputenv("QT_QUICK_BACKEND", "software");
    if (!xServer) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // Every tap waits for a frame.

    App::Identify();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(OnMessage);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}
