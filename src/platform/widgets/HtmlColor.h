#pragma once

#include <QColor>
#include <QString>

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name. Anything else gives an invalid colour,
/// which a `Graphic` takes as "keep the layout's own".
inline QColor ParseHtmlColor(const QString& text) {
    // Qt expects the opacity first.
    if (text.startsWith('#') && text.size() == 9)
        return QColor::fromString('#' + text.right(2) + text.mid(1, 6));
    return QColor::fromString(text);
}
