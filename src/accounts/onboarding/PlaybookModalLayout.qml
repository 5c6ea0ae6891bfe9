import QtQuick
import JuboLark

PlaybookModal {
    pages: guide.pages
    slides: guide.slides
    pageText: guide.pageText

    GuideFrame {
        id: guide
        // Its pages' titles change as it turns: a reader calls it by what it is.
        spokenTitle: "Comment jouer"
        acceptText: "J'ai compris"
        pageList: [
            GuidePage {
                art: "jubo-banana"
                title: "Les bananes"
                text: "Gagnez-en aux quiz, aux jeux de ballon et en regardant les vidéos des sponsors. Chaque espace a ses parties du jour."
            },
            GuidePage {
                art: "duel"
                title: "Les duels"
                text: "Misez des bananes face à un autre joueur : la première bonne réponse l'emporte."
            },
            GuidePage {
                art: "jubo-map"
                title: "Les bonus"
                text: "Ouvrez votre coffre chaque jour, et passez dans les zones de la carte pour faire le plein."
            },
            GuidePage {
                art: "pineapple"
                title: "Les ananas"
                text: "Convertissez vos bananes en ananas pour tenter les questions des concours."
            },
            GuidePage {
                art: "jubo-gift"
                title: "Les cadeaux"
                text: "Dépensez vos bananes dans la boutique d'un club, ou en participations à ses concours."
            }
        ]
    }
}
