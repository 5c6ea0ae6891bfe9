#pragma once

#include "platform/services/Toast.h"

/// The store's in-app purchases. On a device without a store, a purchase says so.
class Store {
public:
    virtual ~Store() = default;

    /// Buys a product of the store's catalogue. Crediting it is the backend's work.
    virtual void Purchase(const QString& /*product*/) {
        Toast::Show("Aucune boutique n'est disponible sur cet appareil");
    }
};
