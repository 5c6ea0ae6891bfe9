/*
 * Climbs or descends the scene tree through FindInParents and Children to find roots, lists, paths
 * and kinship.
 */
#include "shell/util/SceneObjectExtensions.h"

namespace Jubolark::Utility {

SceneObject* SceneObjectExtensions::GetParentRoot(SceneObject* object) {
    auto* parent = object->FindInParents<SceneObject>();
    return parent ? GetParentRoot(parent) : object;
}

std::vector<SceneObject*> SceneObjectExtensions::EnumerateHierarchy(SceneObject* root,
                                                                    const QSet<SceneObject*>& ignore) {
    if (!root) throw Failure("root");
    std::vector<SceneObject*> objects;
    // An ignored root leaves the list empty, so nothing below it is visited.
    if (!ignore.contains(root)) objects.push_back(root);
    // The list is also the queue: children are appended while it is read. The index stays valid
    // when push_back moves the storage, which an iterator would not.
    for (size_t next = 0; next < objects.size(); ++next)
        for (SceneObject* child : objects[next]->Children())
            if (!ignore.contains(child)) objects.push_back(child);
    return objects;
}

QString SceneObjectExtensions::GetFullPath(const SceneObject* object, const QString& delimiter,
                                           const QString& prefix) {
    QStringList names;
    // Climbs from the object, so names are prepended; unnamed objects leave no gap. B under A
    // gives "/A.B" with the defaults, and a null object gives the prefix alone.
    for (; object; object = object->FindInParents<SceneObject>())
        if (!object->Name().isEmpty()) names.prepend(object->Name());
    return prefix + names.join(delimiter);
}

bool SceneObjectExtensions::IsParentOrChildOf(const SceneObject* first, const SceneObject* second) {
    return first == second || first->isAncestorOf(second) || second->isAncestorOf(first);
}

}  // namespace Jubolark::Utility
