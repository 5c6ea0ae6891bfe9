import QtQuick
import JuboLark

Group {
    readonly property InputFieldBase user: field

    TextLabel { text: "Nous vous enverrons un e-mail pour en choisir un nouveau."; centered: true }
    FormField { id: field; objectName: "user"; label: "Pseudo ou e-mail"; icon: "person"; submitHandler: "OnForgot" }
    JuboButton { text: "Envoyer"; handler: "OnForgot" }
}
