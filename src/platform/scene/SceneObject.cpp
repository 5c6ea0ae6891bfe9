/*
 * Builds the tree operations of scene objects on Qt Quick's parent chain and child lists. Lookups
 * go down through one collector that sees through unnamed items and leaves out destroyed objects,
 * while activity, destruction and handler names are resolved upwards through the ancestors.
 * Visibility is derived from two flags, so both setters recompute it. Spawning creates an object
 * in two phases and attaches it in between; completing it runs Awake at once and queues Start for
 * a later turn of the event loop.
 */
#include "platform/scene/SceneObject.h"

#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

#include "platform/loop/Log.h"
#include "platform/scene/FocusHandoff.h"

namespace {

// Depth first, in child order. The descent stops at a named item, so with
// Panel/(unnamed)/Title/Icon a search from Panel finds Title but not Icon.
void CollectNamed(const QQuickItem* parent, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : parent->childItems()) {
        if (const auto* object = qobject_cast<SceneObject*>(child); object && object->IsDestroyed()) continue;
        if (child->objectName().isEmpty())
            CollectNamed(child, found);
        else
            found.push_back(child);
    }
}

std::vector<QQuickItem*> NamedChildren(const QQuickItem* parent) {
    std::vector<QQuickItem*> found;
    CollectNamed(parent, found);
    return found;
}

struct BoundHandler {
    QObject* target = nullptr;
    QMetaMethod method;
};

// Walks up from `from` itself and takes the first scene object whose class has the method; plain
// items on the way are skipped.
BoundHandler Resolve(QQuickItem* from, const QString& handler) {
    const QByteArray name = handler.toLatin1();
    for (QQuickItem* item = from; item; item = item->parentItem()) {
        if (!qobject_cast<SceneObject*>(item)) continue;
        const QMetaObject* type = item->metaObject();
        // Starting after SceneObject's own methods keeps those it declares or inherits, such as
        // deleteLater or invoke, out of a layout's reach.
        for (int i = SceneObject::staticMetaObject.methodCount(); i < type->methodCount(); ++i)
            if (type->method(i).name() == name) return {item, type->method(i)};
    }
    return {};
}

// The parameters are taken by value because a coroutine keeps them in its frame: references would
// dangle once After has returned.
Routine WaitThen(Seconds delay, Action action) {
    co_await Wait(delay);
    action();
}

}  // namespace

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    // Told first, while this object is still active and shown.
    if (!value) FocusHandoff::Leaving(this);
    active = value;
    setVisible(active && drawn);
    emit activeChanged();
}

bool SceneObject::IsActiveInHierarchy() const {
    const auto* parent = FindInParents<SceneObject>();
    return active && (!parent || parent->IsActiveInHierarchy());
}

void SceneObject::SetDrawn(bool value) {
    drawn = value;
    setVisible(active && drawn);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (QQuickItem* item : NamedChildren(this))
        if (auto* child = qobject_cast<SceneObject*>(item)) children.push_back(child);
    return children;
}

// Each step takes the first child of that name and never backtracks: for "A/B" with two children
// named A, only the first is searched for B.
QQuickItem* SceneObject::FindItem(const QString& path) const {
    QQuickItem* found = nullptr;
    for (const QString& name : path.split('/')) {
        const auto children = NamedChildren(found ? found : this);
        const auto match = std::ranges::find(children, name, &QObject::objectName);
        if (match == children.end()) return nullptr;
        found = *match;
    }
    return found;
}

QQuickItem* SceneObject::Instantiate(QQmlComponent* from) {
    if (!from) throw Failure("No template to build under " + Name());
    // beginCreate leaves the bindings unevaluated, so the parents and PrepareSpawned below are in
    // place before completeCreate evaluates them.
    QObject* object = from->beginCreate(from->creationContext() ? from->creationContext() : qmlContext(this));
    if (!object) throw Failure(from->errorString());

    object->setParent(this);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        item->setParentItem(spawnArea ? spawnArea : this);
        PrepareSpawned(item);
    }
    from->completeCreate();
    if (from->isError()) {
        delete object;
        throw Failure(from->errorString());
    }
    // An unnamed object would be transparent to Children and to paths, so it gets a name. This
    // comes after completion, so a name set by the template or by Awake stays.
    if (object->objectName().isEmpty()) object->setObjectName("Row");
    return item;
}

void SceneObject::Destroy() {
    StopAllRoutines();
    SetActive(false);
    // From here on lookups skip this object, although its memory lasts until the event loop
    // handles the deferred deletion.
    destroyed = true;
    deleteLater();
}

bool SceneObject::IsDestroyed() const {
    const auto* parent = FindInParents<SceneObject>();
    return destroyed || (parent && parent->IsDestroyed());
}

int SceneObject::DestroyChildren(const QStringList& keep) {
    int kept = 0;
    // Children returns a list of its own, so destroying while iterating is fine. With children
    // Title, Row, Row and keep {Title}, both rows go and the result is 1.
    for (SceneObject* child : Children()) {
        if (keep.contains(child->Name()))
            ++kept;
        else
            child->Destroy();
    }
    return kept;
}

RoutineHandle SceneObject::StartRoutine(Routine routine) {
    // Finished handles are dropped here, or the list would grow with every routine over the
    // object's life.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = ::StartRoutine(this, std::move(routine));
    routines.push_back(handle);
    return handle;
}

RoutineHandle SceneObject::After(Seconds delay, Action action) {
    return StartRoutine(WaitThen(delay, std::move(action)));
}

void SceneObject::StopAllRoutines() {
    // The list is emptied before the first Stop, so a routine started meanwhile goes into the new
    // list and doesn't disturb this loop.
    for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void SceneObject::invoke(const QString& handler, const QVariant& argument) {
    if (handler.isEmpty()) return;
    Guard([&] {
        const auto [target, method] = Resolve(this, handler);
        if (!target) throw Failure("No handler named " + handler);
        QVariant value = argument;
        // The conversion makes value.data() point to the exact type that the method reads; a
        // method without parameters ignores the argument.
        if (method.parameterCount() > 0 && !value.convert(method.parameterMetaType(0)))
            throw Failure("Wrong argument for " + handler);
        // Slot 0 is for the return value, and null discards it.
        void* arguments[] = {nullptr, value.data()};
        target->qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), arguments);
    });
}

void SceneObject::CheckHandler(const QString& handler) {
    if (!handler.isEmpty() && !Resolve(this, handler).target)
        qmlWarning(this) << "No handler named " << handler;
}

void SceneObject::componentComplete() {
    QQuickItem::componentComplete();
    Guard([this] { Awake(); });
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Destroy may have been called since Awake, with the deletion still queued behind this
            // call, so the flag has to be checked.
            if (!IsDestroyed()) Guard([this] { Start(); });
        },
        Qt::QueuedConnection);
}
