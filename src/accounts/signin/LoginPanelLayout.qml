import QtQuick
import JuboLark

LoginPanel {
    form: fields

    EntryPage {
        title: "Mon compte JuboLark"
        backTo: "MenuPanel"

        Greeting { art: "jubo-banana"; text: "Vos bananes vous attendent" }
        Card {
            CredentialsFields { id: fields }
            LinkButton { text: "Mot de passe oublié ?"; handler: "OnForgot" }
        }
        PlainButton { text: "Créer un compte"; handler: "OnRegister" }
    }
}
