#pragma once

#include "platform/services/Store.h"

/// The developer environments' store: no money moves, and the development server credits the product.
class StandInStore : public Store {
public:
    void Purchase(const QString& product) override;
};
