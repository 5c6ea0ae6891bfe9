#include <QGuiApplication>
#include <cstdio>

#include "app/App.h"
#include "platform/services/Heap.h"
#include "platform/services/LinkRelay.h"
#include "platform/services/QuitOnSignals.h"

int main(int argc, char* argv[]) {
    Heap::ShareBetweenThreads();
    App::Identify();
    QGuiApplication application(argc, argv);
    const QString link = QGuiApplication::arguments().value(1);
    if (!link.isEmpty() && LinkRelay::HandOver(link)) return EXIT_SUCCESS;

    QuitOnSignals();
    try {
        const App app;
        return QGuiApplication::exec();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "JuboLark cannot start: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
