import QtQuick
import QtQuick.Layouts
import JuboLark

ShopPanel {
    component Offer: RowLayout {
        property alias art: picture.art
        property alias title: heading.text
        property alias hint: caption.text
        readonly property Caption hintLabel: caption

        spacing: Theme.gap

        Art { id: picture; size: Theme.thumbnail }
        ColumnLayout {
            spacing: 0

            TextLabel { id: heading; bold: true; fontSize: Theme.fontLarge }
            Caption { id: caption; objectName: "hint" }
        }
    }

    hasUserHeader: true
    header: band
    convertText: conversion.hintLabel
    codePromo: code

    HeaderBand { id: band; width: parent.width }

    ScrollList {
        anchors { fill: parent; topMargin: band.height }

        Card {
            Offer { art: "banana-pack"; title: "Pack de 10 bananes"; hint: "Un petit coup de pouce" }
            JuboButton { text: "Acheter le pack"; handler: "PurchaseBanana10X" }
        }
        Card {
            Offer { id: conversion; objectName: "Conversion"; art: "pineapple"; title: "Des ananas" }
            PlainButton { text: "Convertir mes bananes"; handler: "Open"; argument: "ConvertModal" }
        }
        Card {
            Offer { art: "ticket"; title: "Un code promo ?"; hint: "Des bananes ou un boost à la clé" }
            RowLayout {
                spacing: Theme.gapSmall

                FormField { id: code; objectName: "codePromo"; placeholder: "Votre code"; submitHandler: "OnEnterCodePromo" }
                AccentButton { text: "Valider"; handler: "OnEnterCodePromo"; Layout.fillWidth: false }
            }
        }
    }
}
