#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/loop/Failure.h"

/// The device services in use, one per interface. The app chooses them once; a test provides its own first.
class Services {
public:
    template <class Interface>
    static void Provide(std::shared_ptr<Interface> service) {
        if (!Has<Interface>()) Resetters().push_back([] { Slot<Interface>().reset(); });
        Slot<Interface>() = std::move(service);
    }

    /// Builds an `Implementation` unless the interface is already provided.
    template <class Interface, class Implementation = Interface, class... Args>
    static void ProvideDefault(Args&&... args) {
        if (!Has<Interface>())
            Provide<Interface>(std::make_shared<Implementation>(std::forward<Args>(args)...));
    }

    template <class Interface>
    static bool Has() {
        return Slot<Interface>() != nullptr;
    }

    template <class Interface>
    static Interface& Get() {
        if (!Has<Interface>()) throw Failure(QStringLiteral("No service ") + typeid(Interface).name());
        return *Slot<Interface>();
    }

    /// Releases every service, the last provided first.
    static void Clear() {
        for (auto& resetters = Resetters(); !resetters.empty(); resetters.pop_back()) resetters.back()();
    }

private:
    template <class Interface>
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> service;
        return service;
    }

    static std::vector<void (*)()>& Resetters() {
        static std::vector<void (*)()> resetters;
        return resetters;
    }
};
