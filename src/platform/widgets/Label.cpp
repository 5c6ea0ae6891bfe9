#include "platform/widgets/Label.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/HeardText.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/RowItem.h"

namespace {
constexpr double SpriteToFontRatio = 1.2;
const QString DefaultSprite = QStringLiteral("banana");
/// What the default sprite shows.
const QString DefaultSpriteUnit = QStringLiteral("banane");
}  // namespace

Label::Label(QQuickItem* parent) : Graphic(parent), spriteArt(DefaultSprite) {
    connect(this, &Label::textChanged, this, &Label::styledTextChanged);
    connect(this, &Graphic::takesTapsChanged, this, [this] {
        if (inRow) emit toldChanged();
    });
    connect(this, &Label::styleChanged, this, &Label::styledTextChanged);
}

Label::~Label() {
    SetTeller(nullptr);
    // Before it is a button no more: its texts would otherwise tell it of their changes as it goes.
    for (const QPointer<Label>& label : std::as_const(told)) {
        if (!label) continue;
        disconnect(label, nullptr, this, nullptr);
        label->teller = nullptr;
    }
    // A button's texts leave it as it is destroyed, when it has nothing left to tell.
    blockSignals(true);
}

void Label::componentComplete() {
    Graphic::componentComplete();
    FindTeller();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemParentHasChanged && isComponentComplete()) FindTeller();
}

void Label::FindTeller() {
    if (qobject_cast<Button*>(this)) return;
    Button* found = nullptr;
    bool row = false;
    for (QQuickItem* item = parentItem(); item && !found && !row; item = item->parentItem()) {
        found = qobject_cast<Button*>(item);
        row = qobject_cast<RowItem*>(item);
    }
    if (std::exchange(inRow, row) != row && !found) emit toldChanged();
    SetTeller(found);
}

void Label::SetTeller(Button* button) {
    if (teller == button) return;
    if (auto* old = static_cast<Button*>(teller.data())) {
        disconnect(this, nullptr, old, nullptr);
        // Cleared first, so that the old teller no longer counts this text.
        teller = nullptr;
        old->told.removeAll(this);
        emit old->heardChanged();
    }
    teller = button;
    if (button) {
        button->told.append(this);
        const auto tell = [button] { emit button->heardChanged(); };
        connect(this, &Label::styledTextChanged, button, tell);
        connect(this, &QQuickItem::visibleChanged, button, tell);
        emit button->heardChanged();
    }
    emit toldChanged();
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

QString Label::HeardText() const {
    if (!units.isEmpty()) return HeardText::Of(PlainText(), units);
    const bool showsBananas = spriteArt == DefaultSprite && RichText::HasSprite(text);
    return HeardText::Of(PlainText(), unit.isEmpty() && showsBananas ? DefaultSpriteUnit : unit);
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
