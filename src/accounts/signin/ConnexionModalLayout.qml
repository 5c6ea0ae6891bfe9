import QtQuick
import JuboLark

ConnexionModal {
    form: fields

    ModalFrame {
        title: "Connexion"
        closeHandler: "OnBack"

        CredentialsFields { id: fields }
        OutsideButtons {}
        PlainButton { text: "Créer un compte"; handler: "OnRegister" }
    }
}
