import QtQuick
import QtQuick.Layouts
import JuboLark

GamemodeModal {
    component Mode: TapCard {
        id: mode

        property alias art: picture.art
        property alias hint: caption.text

        color: Theme.page

        RowLayout {
            spacing: Theme.gap

            Art { id: picture; size: Theme.touch }
            ColumnLayout {
                spacing: 0

                TextLabel { text: mode.text; bold: true; fontSize: Theme.fontLarge }
                Caption { id: caption }
            }
            Icon { name: "chevron_right"; color: Theme.inkSoft }
        }
    }

    foot: footMode
    basket: basketMode

    ModalFrame {
        title: "À quoi joue-t-on ?"
        closeHandler: "OnBack"

        Mode { text: "Quiz"; hint: "Une question, quinze secondes"; art: "quiz"; handler: "OnTrivia" }
        Mode { id: footMode; text: "Tirs au but"; hint: "Visez la cible"; art: "football"; handler: "OnArGame" }
        Mode { id: basketMode; text: "Lancers francs"; hint: "Visez le panier"; art: "basketball"; handler: "OnArGame" }
        Mode { text: "Duel"; hint: "Défiez un autre joueur"; art: "duel"; handler: "onDuelStart" }
        Mode { text: "Vidéo"; hint: "Regardez et gagnez"; art: "video"; handler: "OnVideo" }
    }
}
