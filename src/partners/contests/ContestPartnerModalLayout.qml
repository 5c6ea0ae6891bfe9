import JuboLark

ContestPartnerModal {
    descText: chances
    contText: contestName
    shareButton: share

    ModalFrame {
        art: "jubo-map"
        closeHandler: "Close"
        closesOnOutsidePress: true
        spokenTitle: contestName.text

        Heading { id: contestName; objectName: "contText"; centered: true }
        TextLabel { id: chances; objectName: "descText"; color: Theme.mintDeep; bold: true; centered: true }
        TextLabel { text: "Vous êtes au bon endroit ! Répondez à une question pour augmenter vos chances."; centered: true }
        JuboButton { text: "Participer"; handler: "OnBuy" }
        PlainButton { id: share; text: "Partager"; icon: "share"; handler: "onShare" }
    }
}
