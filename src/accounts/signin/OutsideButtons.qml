import QtQuick
import QtQuick.Layouts
import JuboLark

// The buttons of the outside sign-in services.
RowLayout {
    property alias offersApple: apple.active

    spacing: Theme.gap

    JuboButton { text: "Facebook"; color: Theme.facebook; textColor: Theme.surface; handler: "OnFacebookButton"; Layout.preferredWidth: Theme.illustration }
    JuboButton { id: apple; text: "Apple"; color: Theme.ink; textColor: Theme.surface; handler: "onAppleButton"; Layout.preferredWidth: Theme.illustration }
}
