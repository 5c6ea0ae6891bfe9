#pragma once

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <vector>

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

class QQmlEngine;

/// Loads scenes by name onto the stage. A new scene replaces the current one, unless that one was asked
/// to be kept: it then stays, and loading it again only removes what was loaded over it.
class SceneManager : public QObject {
public:
    SceneManager(QQmlEngine* engine, QQuickItem* stage);
    ~SceneManager() override;

    /// None outside the life of the app.
    static SceneManager* Current();

    void Register(const QString& name, const QUrl& layout);
    bool Has(const QString& name) const { return layouts.contains(name); }
    /// Throws, leaving the current scene as it is, when the name is unknown or its layout is broken.
    void LoadScene(const QString& name);
    QString ActiveScene() const { return activeScene; }

    /// Keeps the scene that holds `object` alive across scene loads.
    void KeepAcrossScenes(const QQuickItem* object);

    /// Every active object of type `T` in the loaded scenes.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const Scene& scene : scenes) {
            if (!scene.root) continue;
            QList<T*> objects = scene.root->template findChildren<T*>();
            if (auto* root = qobject_cast<T*>(scene.root)) objects.prepend(root);
            for (T* object : objects)
                if (object->IsActiveInHierarchy()) found.push_back(object);
        }
        return found;
    }

    Event<const QString&> OnSceneLoaded;

private:
    struct Scene {
        QString name;
        QPointer<SceneObject> root;
        bool kept = false;
    };
    void UnloadScenes();

    QQmlEngine* engine;
    QQuickItem* stage;
    QHash<QString, QUrl> layouts;
    std::vector<Scene> scenes;
    QString activeScene;
};
