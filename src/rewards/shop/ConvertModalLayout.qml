import QtQuick
import QtQuick.Layouts
import JuboLark

ConvertModal {
    convertText: rate
    ananasText: ananas
    currentBananaText: remaining.label
    convertButton: convert

    ModalFrame {
        title: "Des bananes aux ananas"
        closeHandler: "Close"
        closesOnOutsidePress: true

        RowLayout {
            spacing: Theme.gapSmall
            Layout.alignment: Qt.AlignHCenter

            Art { art: "banana" }
            TextLabel { id: rate; objectName: "convertText"; units: ["banane", "ananas"]; Layout.fillWidth: false }
            Art { art: "pineapple" }
        }
        Card {
            color: Theme.page

            RowLayout {
                IconButton { icon: "remove"; text: "Un ananas de moins"; tells: ananas; color: Theme.mint; handler: "OnConvertDown" }
                Art { art: "pineapple"; size: Theme.thumbnail; Layout.leftMargin: Theme.gap }
                TextLabel { id: ananas; objectName: "ananasText"; unit: "ananas"; bold: true; centered: true; fontSize: Theme.fontHuge; maxLines: 1 }
                IconButton { icon: "add"; text: "Un ananas de plus"; tells: ananas; color: Theme.mint; handler: "OnConvertUp"; FocusOrder.first: true }
            }
        }
        RowLayout {
            TextLabel { text: "Il vous restera" }
            CounterPill { id: remaining; name: "currentBananaText"; art: "banana"; unit: "banane"; color: Theme.bananaPale }
        }
        JuboButton { id: convert; text: "Convertir"; handler: "OnConvert" }
    }
}
