import QtQuick
import JuboLark

InscriptionAppleModal {
    id: modal
    pages: wizard.pages
    slides: wizard.slides
    pageText: wizard.pageText
    parrain: wizard.parrain
    cgu: wizard.cgu
    avatar: avatarPicker
    user: userField
    email: emailField

    WizardFrame {
        id: wizard
        title: "Inscription Apple"
        steps: WizardStep {
            AvatarPicker { id: avatarPicker }
            UsernameField { id: userField; FocusOrder.first: true }
            EmailField { id: emailField; readOnly: modal.emailGiven; submitHandler: "PageNext" }
        }
    }
}
