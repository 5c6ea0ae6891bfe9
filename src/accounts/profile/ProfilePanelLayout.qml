import QtQuick
import QtQuick.Layouts
import JuboLark

ProfilePanel {
    avatar: avatarPicker
    user: userLabel
    email: emailLabel
    password: passwords.password
    passwordConfirm: passwords.confirmation
    names: nameFields
    gender: genders
    birthday: birthdayField
    home: addressFields
    country: countryField
    counters: counterLines
    notConfirmed: notice
    noticeText: noticeLabel
    sendButton: resend

    ScrollList {
        anchors { fill: parent; bottomMargin: drawer.handleHeight }

        Card {
            id: notice
            objectName: "notConfirmed"
            color: Theme.bananaPale
            handler: "OnSendConfirmation"

            RowLayout {
                spacing: Theme.gap

                Art { art: "status-alert"; size: Theme.iconLarge }
                TextLabel { id: noticeLabel; objectName: "notice"; fontSize: Theme.fontSmall }
            }
            PlainButton { id: resend; objectName: "sendButton"; text: "Renvoyer l'e-mail"; handler: "OnSendConfirmation" }
        }
        Card {
            spacing: Theme.gapTiny

            AvatarPicker { id: avatarPicker; namesAchievement: true }
            Heading { id: userLabel; objectName: "user"; fontSize: Theme.fontTitle; centered: true; maxLines: 1 }
            Caption { id: emailLabel; objectName: "email"; centered: true; maxLines: 1 }
        }
        Card {
            Heading { text: "Palmarès" }
            Group {
                id: counterLines
                spacing: Theme.gapTiny

                TextLabel { objectName: "duels" }
                TextLabel { objectName: "duelsWin" }
                TextLabel { objectName: "duelsDraw" }
                TextLabel { objectName: "duelsLost" }
                TextLabel { objectName: "contests" }
                TextLabel { objectName: "contestsWin" }
            }
        }
        Card {
            spacing: Theme.gap

            Heading { text: "Identité" }
            NameFields { id: nameFields }
            ToggleGroup {
                id: genders
                implicitHeight: choices.implicitHeight
                Layout.fillWidth: true

                GridLayout {
                    id: choices
                    width: parent.width
                    columns: 2
                    rowSpacing: 0

                    CheckField { objectName: "Femme"; text: "Femme"; round: true }
                    CheckField { objectName: "Homme"; text: "Homme"; round: true }
                    CheckField { objectName: "Autre"; text: "Autre"; round: true }
                    CheckField { objectName: "inconnu"; text: "Non précisé"; round: true }
                }
            }
            BirthdayField { id: birthdayField }
        }
        Card {
            spacing: Theme.gap

            Heading { text: "Livraison" }
            AddressFields { id: addressFields; withNumbers: false }
            FormField { id: countryField; objectName: "country"; label: "Pays" }
        }
        Card {
            spacing: Theme.gap

            Heading { text: "Sécurité" }
            PasswordFields { id: passwords; label: "Nouveau mot de passe"; placeholder: "Inchangé"; submitHandler: "OnSave" }
        }
        JuboButton { text: "Enregistrer"; handler: "OnSave" }
    }
    StatisticsDrawer { id: drawer; width: parent.width }
}
