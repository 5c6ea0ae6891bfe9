#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <vector>

#include "platform/loop/Failure.h"
#include "platform/loop/Routine.h"

/// An item of the scene that code can find, switch, fill and destroy. Its name is its `objectName`.
/// Unnamed items are transparent to child lists and paths, so a layout can wrap things freely.
class SceneObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Layouts switch scene objects with `active`, never with `visible`.
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    /// The inner item (a column, a flow...) that receives spawned children; the object itself when unset.
    Q_PROPERTY(QQuickItem* spawnArea MEMBER spawnArea)

public:
    explicit SceneObject(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString Name() const { return objectName(); }

    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Active, and below active objects only.
    bool IsActiveInHierarchy() const;
    /// An object that is not drawn keeps its state and keeps running.
    bool IsDrawn() const { return drawn; }
    void SetDrawn(bool value);
    void SetTakesInput(bool value) { setEnabled(value); }

    /// The nearest named scene objects below this one, in child order.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }

    /// The object at a slash-separated path of names. Throws when there is none, or it is not a `T`.
    template <class T = SceneObject>
    T* Find(const QString& path) const {
        return Checked<T>(FindItem(path), path);
    }

    /// The nearest ancestor that is a `T`, or none.
    template <class T>
    T* FindInParents() const {
        for (QQuickItem* item = parentItem(); item; item = item->parentItem())
            if (auto* found = qobject_cast<T*>(item)) return found;
        return nullptr;
    }

    /// Builds a copy of a template as the last child.
    template <class T = SceneObject>
    T* Spawn(QQmlComponent* from) {
        return Checked<T>(Instantiate(from), QStringLiteral("<template>"));
    }

    /// Takes the object out of the scene at once and frees it at the frame's end.
    void Destroy();
    /// Whether this object, or one above it, is waiting to be freed.
    bool IsDestroyed() const;
    /// Destroys every child but the named ones, and gives the number kept.
    int DestroyChildren(const QStringList& keep = {});

    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits, then calls `action`.
    RoutineHandle After(Seconds delay, Action action);
    void StopAllRoutines();

    /// Runs the `Q_INVOKABLE` of that name on this object or its nearest ancestor that has one.
    /// Layouts reach C++ this way alone, so that a failing handler is logged and never unwinds into QML.
    Q_INVOKABLE void invoke(const QString& handler, const QVariant& argument = {});

signals:
    void activeChanged();

protected:
    /// The creation step: the layout's references are bound, other objects may not be awake yet.
    virtual void Awake() {}
    /// Runs once, after every object built with this one is awake.
    virtual void Start() {}
    /// Runs on each spawned child before its bindings do.
    virtual void PrepareSpawned(QQuickItem*) {}

    void componentComplete() override;
    /// Warns, when the layout is built, about a handler name that nothing answers to.
    void CheckHandler(const QString& handler);

private:
    template <class T>
    T* Checked(QQuickItem* item, const QString& path) const {
        if (auto* found = qobject_cast<T*>(item)) return found;
        throw Failure(QStringLiteral("No %1 at %2/%3").arg(T::staticMetaObject.className(), Name(), path));
    }
    QQuickItem* FindItem(const QString& path) const;
    QQuickItem* Instantiate(QQmlComponent* from);

    bool active = true, drawn = true, destroyed = false;
    QQuickItem* spawnArea = nullptr;
    std::vector<RoutineHandle> routines;
};
