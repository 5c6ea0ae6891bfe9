#pragma once

#include "platform/widgets/Label.h"

/// A control with a face (`color`) and a caption (`text`, `textColor`), reachable with Tab.
class Button : public Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(QColor textColor READ TextColor WRITE SetLayoutTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY selectedChanged)
    /// One choice of a group: once chosen, pressing it again does nothing.
    Q_PROPERTY(bool exclusive MEMBER exclusive)

public:
    explicit Button(QQuickItem* parent = nullptr) : Label(parent) {
        tappable = true;
        setActiveFocusOnTab(true);
    }

    QColor TextColor() const { return paintedText.isValid() ? paintedText : layoutText; }
    /// An invalid colour brings the layout's own back.
    void SetTextColor(const QColor& color) {
        if (std::exchange(paintedText, color) != color) emit textColorChanged();
    }

    /// The highlight of a chosen button.
    bool IsSelected() const { return selected; }
    void SetSelected(bool value) {
        if (std::exchange(selected, value) != value) emit selectedChanged();
    }

    void Click() override {
        if (!(exclusive && selected)) Label::Click();
    }

signals:
    void textColorChanged();
    void selectedChanged();

private:
    void SetLayoutTextColor(const QColor& color) {
        if (std::exchange(layoutText, color) != color) emit textColorChanged();
    }

    QColor layoutText = Qt::black, paintedText;
    bool selected = false, exclusive = false;
};
