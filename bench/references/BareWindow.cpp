/*
 * Opens a 405 by 810 window with one line of text, from QML held in the source, and runs the event
 * loop until the application quits.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 405; height: 810; visible: true; Text { text: "Bonjour" } })");
    return QGuiApplication::exec();
}
