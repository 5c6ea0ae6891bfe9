import QtQuick
import JuboLark

AcceptModal {
    toggle: box

    ModalFrame {
        title: "Avant de commencer"
        art: "shield"

        TextLabel { text: "Prenez un instant pour lire nos conditions et notre politique de confidentialité."; centered: true }
        LinkButton { text: "Conditions d'utilisation"; handler: "OnCGU" }
        LinkButton { text: "Politique de confidentialité"; handler: "OnPrivacy" }
        CheckField { id: box; objectName: "toggle"; text: "J'ai lu et j'accepte ces documents" }
        JuboButton { text: "Continuer"; handler: "OnAccept" }
    }
}
