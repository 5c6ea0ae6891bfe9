#pragma once

#include "platform/widgets/Graphic.h"

/// A text with rich-text tags. Its look is `TextLabel.qml`.
class Label : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// The drawing that the text's sprite tags stand for.
    Q_PROPERTY(QString spriteArt MEMBER spriteArt NOTIFY styleChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize NOTIFY styleChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY styledTextChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    /// The height of the wrapped text, which becomes the implicit height.
    Q_PROPERTY(double textHeight READ TextHeight WRITE SetTextHeight)

public:
    explicit Label(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& value);
    void SetNumber(int value) { SetText(QString::number(value)); }

    QString StyledText() const;
    QString PlainText() const;

signals:
    void textChanged();
    void styleChanged();
    void styledTextChanged();

protected:
    void updatePolish() override;

private:
    double TextHeight() const { return textHeight; }
    void SetTextHeight(double height);

    double textHeight = 0;
    QString text, spriteArt = QStringLiteral("banana");
    int fontSize = 16;
};
