import QtQuick
import JuboLark

ForgotPanel {
    user: fields.user

    EntryPage {
        title: "Mon compte JuboLark"
        backTo: "LoginPanel"

        Greeting { art: "jubo-think"; text: "Mot de passe oublié ?" }
        Card { ForgotFields { id: fields } }
    }
}
