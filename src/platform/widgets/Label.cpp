#include "platform/widgets/Label.h"

#include "platform/widgets/RichText.h"

namespace {
constexpr double SpriteToFontRatio = 1.2;
}

Label::Label(QQuickItem* parent) : Graphic(parent) {
    connect(this, &Label::textChanged, this, &Label::styledTextChanged);
    connect(this, &Label::styleChanged, this, &Label::styledTextChanged);
}

void Label::SetText(const QString& value) {
    if (std::exchange(text, value) != value) emit textChanged();
}

QString Label::StyledText() const {
    return RichText::ToStyledText(
        text, {"qrc:/assets/art/" + spriteArt + ".svg", qRound(fontSize * SpriteToFontRatio)});
}

QString Label::PlainText() const {
    return RichText::ToPlainText(text);
}

void Label::SetTextHeight(double height) {
    // A text wraps while its layout is handing out widths, and nested layouts miss a height that changes at
    // that moment. So all but the first height wait for the polish pass, later in the same frame.
    const bool isFirst = std::exchange(textHeight, height) == 0;
    isFirst ? updatePolish() : polish();
}

void Label::updatePolish() {
    if (textHeight > 0) setImplicitHeight(textHeight);
}
