import QtQuick
import JuboLark

EditProfilePanel {
    avatar: avatarPicker
    names: nameFields
    birthday: birthdayField
    home: addressFields
    country: countryField
    sexeInput: genderField

    ScrollList {
        anchors.fill: parent

        PageTitle { text: "Mes coordonnées"; subtitle: "Pour vous livrer vos cadeaux"; art: "gift" }
        Card {
            spacing: Theme.gap

            AvatarPicker { id: avatarPicker }
            NameFields { id: nameFields }
            GenderField { id: genderField; handler: "OnChangeSex" }
            BirthdayField { id: birthdayField }
        }
        Card {
            spacing: Theme.gap

            Heading { text: "Livraison" }
            AddressFields { id: addressFields }
            CountryField { id: countryField; objectName: "country" }
        }
        JuboButton { text: "Enregistrer"; handler: "onEdit" }
    }
}
