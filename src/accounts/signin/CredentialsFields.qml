import QtQuick
import QtQuick.Layouts
import JuboLark

CredentialsForm {
    user: userField
    password: passwordField
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        FormField { id: userField; objectName: "user"; label: "Pseudo"; icon: "person" }
        FormField {
            id: passwordField
            objectName: "password"
            label: "Mot de passe"
            icon: "lock"
            secret: true
            submitHandler: "OnLogin"
        }
        JuboButton { text: "Se connecter"; handler: "OnLogin"; Layout.topMargin: Theme.gapTiny }
    }
}
