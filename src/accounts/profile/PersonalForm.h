#pragma once

// The groups of fields that the sign-up wizards and the profile screens have in common.

#include "platform/widgets/InputField.h"

/// The last and first names. Its look is `NameFields.qml`.
class NameForm : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* secondName MEMBER secondName REQUIRED)
    Q_PROPERTY(InputField* firstName MEMBER firstName REQUIRED)

public:
    InputField *secondName = nullptr, *firstName = nullptr;
};

/// The delivery address without its country. Its look is `AddressFields.qml`.
class AddressForm : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* address MEMBER address REQUIRED)
    Q_PROPERTY(InputField* numero MEMBER numero REQUIRED)
    Q_PROPERTY(InputField* postalCode MEMBER postalCode REQUIRED)
    Q_PROPERTY(InputField* locality MEMBER locality REQUIRED)

public:
    InputField *address = nullptr, *numero = nullptr, *postalCode = nullptr, *locality = nullptr;
};
