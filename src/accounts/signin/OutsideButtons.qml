import QtQuick
import QtQuick.Layouts
import JuboLark

// The buttons of the outside sign-in services.
RowLayout {
    property alias offersApple: apple.active

    component Service: JuboButton {
        textColor: Theme.surface
        Layout.minimumWidth: Theme.illustration
        Layout.preferredWidth: Theme.illustration
    }

    spacing: Theme.gap

    Service { text: "Facebook"; color: Theme.facebook; handler: "OnFacebookButton" }
    Service { id: apple; text: "Apple"; color: Theme.ink; handler: "onAppleButton" }
}
