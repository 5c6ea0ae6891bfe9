#include "platform/scene/SceneManager.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/services/Heap.h"

namespace {

/// By then an unloaded scene is freed, and the renderer has let go of its textures.
constexpr Seconds ReleaseDelay = 500ms;

SceneManager* current = nullptr;

}  // namespace

SceneManager::SceneManager(QQmlEngine* qmlEngine, QQuickItem* stageItem)
    : engine(qmlEngine), stage(stageItem) {
    current = this;
}

SceneManager::~SceneManager() {
    current = nullptr;
    while (!children().isEmpty()) delete children().last();
}

SceneManager* SceneManager::Current() {
    return current;
}

void SceneManager::Register(const QString& name, const QUrl& layout) {
    layouts.insert(name, layout);
}

void SceneManager::LoadScene(const QString& name) {
    if (!Has(name)) throw Failure("No scene named " + name);

    if (std::ranges::any_of(scenes, [&](const Scene& scene) { return scene.kept && scene.name == name; })) {
        UnloadScenes();
        Loop::Get().AfterRealTime(this, ReleaseDelay, [this] {
            engine->collectGarbage();
            Heap::ReturnFreePages();
        });
    } else {
        QQmlComponent layout(engine, layouts.value(name));
        auto* root = qobject_cast<SceneObject*>(layout.beginCreate(engine->rootContext()));
        if (!root) throw Failure("Cannot build the scene " + name + ": " + layout.errorString());
        UnloadScenes();
        root->setParent(this);
        root->setParentItem(stage);
        scenes.push_back({name, root});  // Before its objects wake, so that they can find each other.
        layout.completeCreate();
        if (layout.isError()) throw Failure(layout.errorString());
    }
    activeScene = name;
    OnSceneLoaded.Raise(name);
}

void SceneManager::KeepAcrossScenes(const QQuickItem* object) {
    for (Scene& scene : scenes)
        if (scene.root && (scene.root == object || scene.root->isAncestorOf(object))) scene.kept = true;
}

void SceneManager::UnloadScenes() {
    const auto unloaded = std::erase_if(scenes, [](const Scene& scene) {
        if (!scene.kept && scene.root) scene.root->Destroy();
        return !scene.kept;
    });
    // Quick 3D frees a view's nodes on this thread, even while the render thread is drawing them. A grab
    // waits for that frame and draws one without the scene, which can then be freed safely.
    if (QQuickWindow* window = stage->window(); unloaded > 0 && window && window->isExposed())
        window->grabWindow();
}
