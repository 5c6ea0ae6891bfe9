import QtQuick
import JuboLark

InscriptionModal {
    pages: wizard.pages
    slides: wizard.slides
    pageText: wizard.pageText
    parrain: wizard.parrain
    cgu: wizard.cgu
    avatar: avatarPicker
    user: userField
    email: emailField
    password: passwords.password
    passwordConfirm: passwords.confirmation
    names: nameFields
    sexeInput: genderField
    birthday: birthdayField
    calendar: picker
    home: addressFields
    pays: countryField

    WizardFrame {
        id: wizard
        title: "Créer un compte"
        steps: [
            WizardStep {
                AvatarPicker { id: avatarPicker }
                UsernameField { id: userField; FocusOrder.first: true }
                BirthdayField { id: birthdayField; submitHandler: "PageNext"; CalendarButton {} }
            },
            WizardStep {
                EmailField { id: emailField }
                PasswordFields { id: passwords; submitHandler: "PageNext" }
            },
            WizardStep {
                NameFields { id: nameFields }
                GenderField { id: genderField }
            },
            WizardStep {
                Caption { text: "Facultatif : pour vous livrer vos cadeaux." }
                AddressFields { id: addressFields }
                CountryField { id: countryField; objectName: "pays" }
            }
        ]
    }
    DatePicker { id: picker; textAreaCalendar: birthdayField }
}
