import QtQuick
import JuboLark

// The box of a form's control, under its label.
Rectangle {
    property bool focused: false
    property bool invalid: false
    /// Flat, for a content that cannot be changed.
    property bool readOnly: false

    radius: Theme.radiusSmall
    color: readOnly ? Theme.line : focused ? Theme.surface : Theme.page
    border { width: Theme.stroke; color: invalid ? Theme.danger : focused ? Theme.mintDeep : Theme.line }
}
