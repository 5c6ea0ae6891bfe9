#pragma once

#include <memory>

class QQmlEngine;
class QQuickWindow;
class SceneManager;

/// The running app: its device services, its window and its main scene.
/// A service that is already provided when it starts is kept, which is how tests replace one.
class App {
public:
    /// Names the application, on which the data folder depends. Comes before everything else.
    static void Identify();

    /// Throws when the environment record or the main scene cannot be read.
    App();
    /// Saves the configuration and releases every service.
    ~App();

    QQuickWindow* Window() const { return window.get(); }

private:
    /// Declared first, so that the services outlive everything that uses them.
    struct DeviceServices {
        DeviceServices();
        ~DeviceServices();
    } services;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<SceneManager> scenes;
};
