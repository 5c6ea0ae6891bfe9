import QtQuick
import JuboLark

// A new password, twice.
Group {
    property alias label: first.label
    property alias placeholder: first.placeholder
    property alias submitHandler: second.submitHandler
    readonly property InputFieldBase password: first
    readonly property InputFieldBase confirmation: second

    FormField { id: first; objectName: "password"; label: "Mot de passe"; icon: "lock"; placeholder: "5 à 25 caractères"; secret: true }
    FormField { id: second; objectName: "passwordConfirm"; label: "Confirmation du mot de passe"; icon: "lock"; secret: true }
}
