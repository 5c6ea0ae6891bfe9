import QtQuick
import QtQuick.Layouts
import JuboLark

// The dialog of a sign-up wizard: the layout's own `WizardStep`s, then the step of the referral and the terms.
ModalFrame {
    id: frame

    property alias steps: ownSteps.data
    readonly property SceneObject pages: book
    readonly property SlideShow slides: position
    readonly property LabelBase pageText: counter
    readonly property InputFieldBase parrain: referral
    readonly property ToggleBase cgu: terms
    readonly property bool isAtEnd: position.index + 1 === position.count

    closeHandler: "OnBack"

    SlideShow {
        id: position
        implicitHeight: counter.height
        Layout.fillWidth: true

        Caption { id: counter; objectName: "pageText"; bold: true }
        Bullets { anchors { right: parent.right; verticalCenter: parent.verticalCenter } show: position; marksPassed: true }
    }
    // As tall as the tallest step, so that the buttons under it stay in one place.
    Group {
        id: book
        spacing: 0
        implicitHeight: Math.max(lastStep.implicitHeight, ...Array.from(ownSteps.children, step => step.implicitHeight))

        ColumnLayout { id: ownSteps; visible: !frame.isAtEnd; spacing: 0 }
        WizardStep {
            id: lastStep
            Greeting { art: "jubo-happy"; text: "Presque fini !"; subtitle: "Quelqu'un vous a parrainé ? Indiquez son code." }
            ReferralField { id: referral }
            CheckField { id: terms; objectName: "CGU"; text: "J'accepte les conditions d'utilisation" }
            LinkButton { text: "Lire les conditions"; handler: "OnCGU" }
        }
    }
    RowLayout {
        spacing: Theme.gap
        Layout.topMargin: Theme.gapTiny

        PlainButton { objectName: "previous"; active: position.index > 0; text: "Retour"; handler: "PagePrevious"; FocusOrder.leaves: true; Layout.preferredWidth: 2 * Theme.touch }
        JuboButton { objectName: "next"; active: !frame.isAtEnd; text: "Suivant"; handler: "PageNext"; Layout.preferredWidth: 3 * Theme.touch }
        JuboButton { active: frame.isAtEnd; text: "M'inscrire"; handler: "ConfirmedInscription"; Layout.preferredWidth: 3 * Theme.touch }
    }
}
