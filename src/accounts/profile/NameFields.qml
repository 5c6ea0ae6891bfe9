import QtQuick
import QtQuick.Layouts
import JuboLark

NameForm {
    secondName: last
    firstName: first
    implicitHeight: fields.implicitHeight
    Layout.fillWidth: true

    Group {
        id: fields
        width: parent.width

        FormField { id: last; objectName: "secondName"; label: "Nom" }
        FormField { id: first; objectName: "firstName"; label: "Prénom" }
    }
}
