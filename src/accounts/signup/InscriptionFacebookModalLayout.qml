import QtQuick
import JuboLark

InscriptionFacebookModal {
    pages: wizard.pages
    slides: wizard.slides
    pageText: wizard.pageText
    parrain: wizard.parrain
    cgu: wizard.cgu
    avatar: avatarPicker
    user: userField
    email: emailField
    names: nameFields
    sexeInput: genderField
    birthday: birthdayField
    calendar: picker
    home: addressFields
    pays: countryField

    WizardFrame {
        id: wizard
        title: "Inscription Facebook"
        steps: [
            WizardStep {
                AvatarPicker { id: avatarPicker }
                UsernameField { id: userField; FocusOrder.first: true }
                EmailField { id: emailField }
                BirthdayField { id: birthdayField; submitHandler: "PageNext"; CalendarButton {} }
            },
            WizardStep {
                NameFields { id: nameFields }
                GenderField { id: genderField }
            },
            WizardStep {
                AddressFields { id: addressFields }
                FormField { id: countryField; objectName: "pays"; label: "Pays"; submitHandler: "PageNext" }
            }
        ]
    }
    DatePicker { id: picker; textAreaCalendar: birthdayField }
}
