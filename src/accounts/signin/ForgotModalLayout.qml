import QtQuick
import JuboLark

ForgotModal {
    user: fields.user

    ModalFrame {
        title: "Mot de passe oublié ?"
        art: "jubo-think"
        closeHandler: "OnBack"

        ForgotFields { id: fields }
    }
}
