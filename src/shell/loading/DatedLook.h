#pragma once

#include <QColor>

#include "platform/json/Json.h"
#include "platform/widgets/Sprite.h"

/// A picture for the loading screen, in force between two dates.
struct ApplicationHeader {
    QString id, starting_date, ending_date;
    bool active = false;
    QString image_encoding, image;
    mutable Sprite sprite;

    static const ApplicationHeader* Get(const QString& id);
    /// The first header in force, or the built-in one.
    static Sprite GetCurrentSpriteSync();
    void OnObjectLoadedCallback() const;
};
BOOST_DESCRIBE_STRUCT(ApplicationHeader, (), (id, starting_date, ending_date, active, image_encoding, image))

/// A colour for the loading screen, in force between two dates.
struct LoadingBackground {
    static constexpr int DefaultAlpha = 255;
    static constexpr QColor DefaultLoadingBackgroundColor{139, 204, 179, DefaultAlpha};

    QString id, starting_date, ending_date;
    bool active = false;
    QString color;

    static const LoadingBackground* Get(const QString& id);
    static QColor GetCurrentColor();
};
BOOST_DESCRIBE_STRUCT(LoadingBackground, (), (id, starting_date, ending_date, active, color))
