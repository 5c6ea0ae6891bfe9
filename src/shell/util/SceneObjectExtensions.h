#pragma once

#include <QSet>

#include "platform/scene/SceneObject.h"

/// Walks over the scene's hierarchy. An object's components are its direct `QObject` children.
namespace Jubolark::Utility::SceneObjectExtensions {

/// The topmost ancestor; the object itself when it has none.
SceneObject* GetParentRoot(SceneObject* object);

/// Breadth first, from the root. An ignored object is skipped with everything below it.
std::vector<SceneObject*> EnumerateHierarchy(SceneObject* root, const QSet<SceneObject*>& ignore = {});
QString GetFullPath(const SceneObject* object, const QString& delimiter = ".", const QString& prefix = "/");
bool IsParentOrChildOf(const SceneObject* first, const SceneObject* second);

inline void ForEachChild(const SceneObject* parent, const std::function<void(SceneObject*)>& callback) {
    std::ranges::for_each(parent->Children(), callback);
}

/// The object's component of that type, added first when it has none.
template <class T>
T* EnsureComponent(SceneObject* object) {
    T* component = object->findChild<T*>({}, Qt::FindDirectChildrenOnly);
    return component ? component : new T(object);
}

/// The first `T` on the children of the object's parent, the object included.
template <class T>
T* GetComponentInBrothers(const SceneObject* object) {
    if (const auto* parent = object->FindInParents<SceneObject>())
        for (const SceneObject* brother : parent->Children())
            if (T* component = brother->findChild<T*>({}, Qt::FindDirectChildrenOnly)) return component;
    return nullptr;
}

template <class T, class Visitor>
void ForEachComponent(const SceneObject* object, Visitor action) {
    std::ranges::for_each(object->findChildren<T*>(Qt::FindDirectChildrenOnly), action);
}

/// On the object and on the active objects below it.
template <class T, class Visitor>
void ForEachComponentsInChildren(const SceneObject* object, Visitor action) {
    ForEachComponent<T>(object, action);
    for (const SceneObject* child : object->Children())
        if (child->IsActive()) ForEachComponentsInChildren<T>(child, action);
}

}  // namespace Jubolark::Utility::SceneObjectExtensions
