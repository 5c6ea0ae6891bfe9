#pragma once

#include <QPointer>

#include "platform/widgets/Graphic.h"

class Button;

/// A text with rich-text tags. Its look is `TextLabel.qml`.
/// Inside a button, the button tells it to a screen reader, as its name or its description, so the text
/// is not told a second time on its own.
class Label : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// The drawing that the text's sprite tags stand for.
    Q_PROPERTY(QString spriteArt MEMBER spriteArt NOTIFY styleChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize NOTIFY styleChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY styledTextChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    /// What a figure in the text counts, as a noun in the singular: the thing its sprite tags or the picture
    /// beside it show. A screen reader hears it after the figure. Sprite tags show a banana unless told
    /// otherwise.
    Q_PROPERTY(QString unit MEMBER unit NOTIFY styleChanged)
    /// Where its figures count different things, what each counts, in order: heard after each figure, in
    /// place of `unit`.
    Q_PROPERTY(QStringList units MEMBER units NOTIFY styleChanged)
    /// What a screen reader says of the text.
    Q_PROPERTY(QString heardText READ HeardText NOTIFY styledTextChanged)
    /// The height of the wrapped text, which becomes the implicit height.
    Q_PROPERTY(double textHeight READ TextHeight WRITE SetTextHeight)
    /// Whether a button around it tells its text, or the row of a list that it lies in, unless it is a link.
    Q_PROPERTY(bool told READ IsTold NOTIFY toldChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    QString Text() const { return text; }
    void SetText(const QString& value);
    void SetNumber(int value) { SetText(QString::number(value)); }

    QString StyledText() const;
    QString PlainText() const;
    QString HeardText() const;

    bool IsTold() const { return teller || (inRow && !TakesTaps()); }
    /// The button that tells this text, if any.
    const Label* Teller() const { return teller; }

signals:
    void textChanged();
    void styleChanged();
    void styledTextChanged();
    void toldChanged();

protected:
    void updatePolish() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    double TextHeight() const { return textHeight; }
    void SetTextHeight(double height);

    /// Finds the nearest button around it, unless it is a button itself.
    void FindTeller();
    void SetTeller(Button* button);

    /// A `Button`, which this header cannot include.
    QPointer<Label> teller;
    /// As a button, the texts that it tells, which forget it as it is destroyed.
    QList<QPointer<Label>> told;
    /// It lies in a row of a list, outside any button.
    bool inRow = false;
    double textHeight = 0;
    QString text, spriteArt, unit;
    QStringList units;
    int fontSize = 16;
};
