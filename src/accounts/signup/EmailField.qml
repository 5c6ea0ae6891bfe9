import QtQuick
import JuboLark

FormField {
    objectName: "email"
    label: "E-mail"
    icon: "mail"
    inputMethodHints: Qt.ImhEmailCharactersOnly
}
