import QtQuick
import JuboLark

ConnexionPanel {
    form: fields
    hasUserHeader: true

    ScrollList {
        anchors.fill: parent

        Greeting { art: "jubo"; text: "Content de vous revoir !"; subtitle: "Connectez-vous pour gagner des bananes." }
        Card {
            CredentialsFields { id: fields }
            LinkButton { text: "Mot de passe oublié ?"; handler: "ShowForgotModal" }
        }
        OutsideButtons {}
        PlainButton { text: "Créer un compte"; handler: "OnRegister" }
        LinkButton { text: "Plus tard"; handler: "OnBack"; FocusOrder.leaves: true }
    }
}
