import QtQuick
import JuboLark

CodePromoModal {
    nameSpace: spaces
    codePromo: code

    ModalFrame {
        title: "Code partenaire"
        art: "ticket"
        closeHandler: "OnBack"

        TextLabel { text: "Un club vous a donné un code ? Entrez-le ici."; centered: true }
        DropdownField { id: spaces; objectName: "nameSpace"; label: "Espace" }
        FormField { id: code; objectName: "codePromo"; label: "Code"; submitHandler: "onComplete" }
        JuboButton { text: "Valider"; handler: "onComplete" }
    }
}
