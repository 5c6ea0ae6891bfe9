#pragma once

#include "platform/widgets/Graphic.h"

/// One choice in a list. Its look is `DropdownField.qml`; its handler runs when the player picks.
class Dropdown : public Graphic {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY valueChanged)
    /// What shows while nothing is selected.
    Q_PROPERTY(QString placeholder MEMBER placeholder NOTIFY placeholderChanged)

public:
    QStringList Options() const { return options; }
    /// Selects the first option, or none when there is a placeholder: nothing is chosen for the player.
    void SetOptions(const QStringList& list) {
        options = list;
        emit optionsChanged();
        SetValue(list.isEmpty() || !placeholder.isEmpty() ? -1 : 0);
    }

    /// The position of the selected option; -1 for none.
    int Value() const { return value; }
    void SetValue(int index) {
        value = index;
        emit valueChanged();
    }
    QString SelectedText() const { return options.value(value); }

    /// Tells assistive technology that the focus is on `item`: the open list's highlighted choice, which
    /// holds no keyboard focus of its own since its field keeps the keys; the field itself once it closes.
    Q_INVOKABLE void tellFocus(QObject* item);
    /// Whether the focus is told on something else than the field that holds it: the open list or its choice.
    bool TellsFocusElsewhere() const { return toldElsewhere; }

    /// The player's own choice.
    Q_INVOKABLE void pick(int index) {
        SetValue(index);
        Click();
    }

signals:
    void optionsChanged();
    void valueChanged();
    void placeholderChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }

private:
    QStringList options;
    int value = -1;
    QString placeholder;
    bool toldElsewhere = false;
};
