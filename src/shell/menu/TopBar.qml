import QtQuick
import QtQuick.Layouts
import JuboLark

SceneObject {
    id: bar

    /// Off on the screens that show the user's counters themselves.
    required property bool showsUser
    required property bool signedIn
    /// The current space's name; empty outside a space.
    required property string title
    readonly property Picture logo: logoPicture
    readonly property Picture avatar: avatarPicture
    readonly property Picture bell: bellPicture
    readonly property LabelBase bananas: bananaPill.label
    readonly property LabelBase ananas: ananasPill.label

    objectName: "GlobalTopMenuST"
    height: Theme.barHeight

    Binding { target: Theme; property: "barBottom"; value: bar.visible ? bar.y + bar.height : 0 }

    Rectangle { anchors.fill: parent; color: Theme.accent }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapTiny; rightMargin: Theme.gapTiny }
        spacing: 0

        IconButton {
            text: "Retour aux espaces"
            handler: "ShowHomePartner"
            FocusOrder.leaves: true

            Art { id: logoPicture; anchors.centerIn: parent; art: "logo"; size: Theme.iconLarge }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.gapTiny
            // The connection notice takes this place while it shows.
            opacity: Theme.noticeBottom === 0 ? 1 : 0

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                active: !counters.visible && !bar.title
                art: "wordmark"
                width: 4 * height
                height: Theme.chipHeight
                Accessible.role: Accessible.StaticText
                Accessible.name: "JuboLark"
            }
            TextLabel {
                anchors.fill: parent
                active: !counters.visible && bar.title
                text: bar.title
                color: Theme.accentText
                bold: true
                fontSize: Theme.fontLarge
                maxLines: 1
            }
            Row {
                id: counters
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: bar.showsUser && bar.signedIn
                spacing: Theme.gapTiny

                CounterPill { id: bananaPill; name: "bananas"; art: "banana"; unit: "banane" }
                CounterPill { id: ananasPill; name: "ananas"; art: "pineapple"; unit: "ananas" }
            }
        }
        Picture {
            id: avatarPicture
            active: bar.showsUser && !bar.signedIn
            art: "avatar-guest"
            radius: width / 2
            scale: Theme.iconLarge / Theme.touch
            handler: "Open"
            argument: "ConnexionPanel"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            Accessible.role: Accessible.Button
            Accessible.name: "Se connecter"
        }
        IconButton {
            text: "Notifications"
            handler: "ShowNotifsPanel"

            Art { id: bellPicture; objectName: "bell"; anchors.centerIn: parent; art: "bell"; size: Theme.chipHeight }
        }
        IconButton { icon: "menu"; text: "Menu"; textColor: Theme.accentText; handler: "ShowMenu" }
    }
}
