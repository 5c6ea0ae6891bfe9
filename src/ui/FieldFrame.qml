import QtQuick
import JuboLark

// The box of a form's control, under its label.
Rectangle {
    property bool focused: false
    property bool invalid: false

    radius: Theme.radiusSmall
    color: focused ? Theme.surface : Theme.page
    border { width: Theme.stroke; color: invalid ? Theme.danger : focused ? Theme.mintDeep : Theme.line }
}
