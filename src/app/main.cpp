#include <QGuiApplication>
#include <cstdio>

#include "app/App.h"
#include "platform/services/QuitOnSignals.h"

int main(int argc, char* argv[]) {
    App::Identify();
    QGuiApplication application(argc, argv);
    QuitOnSignals();
    try {
        const App app;
        return QGuiApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "JuboLark cannot start: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
