#pragma once

#include "platform/widgets/Graphic.h"

/// One choice in a list. Its look is `DropdownField.qml`; its handler runs when the player picks.
class Dropdown : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    QStringList Options() const { return options; }
    /// Selects the first option.
    void SetOptions(const QStringList& list) {
        options = list;
        emit optionsChanged();
        SetValue(list.isEmpty() ? -1 : 0);
    }

    /// The position of the selected option; -1 for none.
    int Value() const { return value; }
    void SetValue(int index) {
        value = index;
        emit valueChanged();
    }
    QString SelectedText() const { return options.value(value); }

    /// The player's own choice.
    Q_INVOKABLE void pick(int index) {
        SetValue(index);
        Click();
    }

signals:
    void optionsChanged();
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }

private:
    QStringList options;
    int value = -1;
};
