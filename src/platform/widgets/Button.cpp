/*
 * Works out what a screen reader hears of a button from the texts on view inside it. One walk down
 * the visible children gathers them; the name may borrow the first, and the description keeps what
 * the name left. A press reaches `ChangeTeller` before the click runs.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/ChangeTeller.h"
#include "platform/widgets/Image.h"

namespace {

void CollectTold(const QQuickItem* item, const Button* teller, QStringList& texts) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        const auto* label = qobject_cast<const Label*>(child);
        if (label && label->Teller() == teller) {
            if (const QString text = label->HeardText(); !text.isEmpty()) texts << text;
        }
        if (const auto* picture = qobject_cast<const Image*>(child); picture && !picture->Caption().isEmpty())
            texts << picture->Caption();
        // A button inside tells its own texts.
        if (!qobject_cast<const Button*>(child)) CollectTold(child, teller, texts);
    }
}

}  // namespace

QStringList Button::ToldTexts() const {
    QStringList texts;
    CollectTold(this, this, texts);
    texts.removeDuplicates();
    return texts;
}

QString Button::OwnName() const {
    if (!toldName.isEmpty()) return toldName;
    if (QString caption = HeardText(); !caption.isEmpty()) return caption;
    const QStringList texts = ToldTexts();
    return texts.isEmpty() ? QString() : texts.first();
}

QString Button::HeardName() const {
    return about.isEmpty() ? OwnName() : OwnName() + ' ' + about;
}

QString Button::HeardDescription() const {
    QStringList texts = ToldTexts();
    // With no caption and no told name, the texts "Capucine" and "12" give the name "Capucine" and
    // leave "12" here.
    texts.removeAll(OwnName());
    return texts.join(", ");
}

void Button::Click() {
    if (exclusive && selected) return;
    // Comes before the click, whose handler may change the texts at once: the old ones must be
    // noted first.
    if (IsInteractable()) ChangeTeller::Pressing(this);
    Label::Click();
}
