#pragma once

#include <QPointer>

#include "platform/widgets/Label.h"

/// A control with a face (`color`) and a caption (`text`, `textColor`), reachable with Tab.
/// A screen reader hears its caption once, as its name, and the other texts drawn on it as its description.
class Button : public Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetLayoutTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY selectedChanged)
    /// What it acts on, when that is drawn apart from it, as a row's name beside the row's buttons: heard
    /// after its caption ("Défier Capucine").
    Q_PROPERTY(QString about MEMBER about NOTIFY heardChanged)
    /// Its caption; without one, the first text drawn on it.
    Q_PROPERTY(QString heardName READ HeardName NOTIFY heardChanged)
    /// The texts drawn on it but its name, in reading order.
    Q_PROPERTY(QString heardDescription READ HeardDescription NOTIFY heardChanged)
    /// One choice of a group: once chosen, pressing it again does nothing.
    Q_PROPERTY(bool exclusive MEMBER exclusive)
    /// What a press of it changes beside it, a count or a picture, whose new text a screen reader is told
    /// (`ChangeTeller`).
    Q_PROPERTY(QQuickItem* tells MEMBER tells)

public:
    explicit Button(QQuickItem* parent = nullptr) : Label(parent) {
        tappable = true;
        setActiveFocusOnTab(true);
        connect(this, &Label::styledTextChanged, this, &Button::heardChanged);
    }

    QColor TextColor() const { return paintedText.isValid() ? paintedText : layoutText; }
    /// An invalid colour brings the layout's own back.
    void SetTextColor(const QColor& color) {
        if (std::exchange(paintedText, color) != color) emit textColorChanged();
    }

    QString HeardName() const;
    QString HeardDescription() const;
    /// Keeps telling the button by that name while its caption says something else, which then describes
    /// it; empty for its caption again.
    void TellAs(const QString& name) {
        if (std::exchange(toldName, name) != name) emit heardChanged();
    }

    /// The highlight of a chosen button.
    bool IsSelected() const { return selected; }
    void SetSelected(bool value) {
        if (std::exchange(selected, value) != value) emit selectedChanged();
    }

    QQuickItem* Tells() const { return tells; }

    void Click() override;

signals:
    void textColorChanged();
    void selectedChanged();
    void heardChanged();

private:
    /// The texts on view that this button tells, in reading order.
    QStringList ToldTexts() const;
    /// Its name, but for what it acts on.
    QString OwnName() const;
    void SetLayoutTextColor(const QColor& color) {
        if (std::exchange(layoutText, color) != color) emit textColorChanged();
    }

    QColor layoutText = Qt::black, paintedText;
    QString toldName, about;
    QPointer<QQuickItem> tells;
    bool selected = false, exclusive = false;
};
