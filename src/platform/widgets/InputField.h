#pragma once

#include "platform/scene/SceneObject.h"

/// A text that the player types. Its look is `FormField.qml`.
class InputField : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// Marks the field as refused.
    Q_PROPERTY(bool invalid READ IsInvalid WRITE SetInvalid NOTIFY invalidChanged)
    /// What Enter runs; without one, Enter moves to the next control.
    Q_PROPERTY(QString submitHandler MEMBER submitHandler NOTIFY submitHandlerChanged)

public:
    QString Text() const { return text; }
    void SetText(const QString& value) {
        if (std::exchange(text, value) != value) emit textChanged();
    }

    /// Moves the focus on from the field as Tab does, within whatever holds the keys now (an open modal).
    Q_INVOKABLE void FocusNext() const;

    bool IsInvalid() const { return invalid; }
    void SetInvalid(bool value) {
        if (std::exchange(invalid, value) != value) emit invalidChanged();
    }

signals:
    void textChanged();
    void invalidChanged();
    void submitHandlerChanged();

protected:
    void Awake() override { CheckHandler(submitHandler); }

private:
    QString text, submitHandler;
    bool invalid = false;
};
