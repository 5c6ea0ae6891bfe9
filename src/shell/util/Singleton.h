#pragma once

#include "platform/scene/SceneManager.h"

namespace Jubolark::Utility {

/// One registered scene object per class `T`, which derives from `SceneObject` first and from this second.
/// A class with creation work starts its `Awake` with `if (!Register()) return;`; the others are found in
/// the scene at first use.
template <class T, bool KeptAcrossScenes>
class SceneSingleton {
public:
    /// May be none.
    static T* Instance() {
        if (!IsInitialized() && SceneManager::Current() && std::exchange(searchForInstance, false)) Search();
        return static_cast<T*>(instance);
    }

    static bool IsInitialized() { return instance != nullptr; }
    static void AssertIsInitialized() {}

protected:
    ~SceneSingleton() {
        if (instance != this) return;
        instance = nullptr;
        searchForInstance = true;
    }

    /// The creation step. A second object of the class is destroyed, and false tells it to do nothing.
    bool Register() {
        auto* self = static_cast<T*>(this);
        if (instance && instance != this && !static_cast<T*>(instance)->IsDestroyed()) {
            self->Destroy();
            Log::Info(QStringLiteral("Trying to instantiate a second instance of singleton class %1. "
                                     "Additional Instance was destroyed")
                          .arg(T::staticMetaObject.className()));
            return false;
        }
        instance = this;
        searchForInstance = false;
        if (KeptAcrossScenes && SceneManager::Current()) SceneManager::Current()->KeepAcrossScenes(self);
        return true;
    }

    bool IsRegistered() const { return instance == this; }

private:
    static void Search() {
        const auto found = SceneManager::Current()->template FindObjectsOfType<T>();
        if (found.size() == 1)
            static_cast<SceneSingleton*>(found.front())->Register();
        else if (found.size() > 1)
            Log::Error(QStringLiteral("Expected exactly 1 %1 but found %2.")
                           .arg(T::staticMetaObject.className())
                           .arg(found.size()));
    }

    static inline SceneSingleton* instance = nullptr;
    static inline bool searchForInstance = true;
};

/// An app-wide manager, which outlives scene loads.
template <class T>
using Singleton = SceneSingleton<T, true>;

/// The manager of one game scene, which dies with it.
template <class T>
using SingletonDestroyable = SceneSingleton<T, false>;

}  // namespace Jubolark::Utility

using Jubolark::Utility::Singleton;
using Jubolark::Utility::SingletonDestroyable;
