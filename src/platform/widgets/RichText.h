#pragma once

#include <QString>

/// The app's text markup: `<color=…>`, `<#RRGGBB>`, `<b>`, `<i>`, `<br>` and `<sprite …>`.
/// Everything else is shown as it is written, so a text from the server can never load an image or a link.
namespace RichText {

/// The picture that stands for a sprite tag.
struct InlineSprite {
    QString url;
    int size = 0;
};

/// The text for Qt Quick's `Text.StyledText`, with every tag closed.
QString ToStyledText(const QString& markup, const InlineSprite& sprite);
/// The text without its tags, for screen readers.
QString ToPlainText(const QString& markup);
/// Whether a sprite tag draws a picture in the text.
bool HasSprite(const QString& markup);
/// The first `length` UTF-16 units at most, never ending inside a surrogate pair or a tag.
QString Truncate(const QString& markup, qsizetype length);

}  // namespace RichText
