import QtQuick
import JuboLark

IntroModal {
    pages: guide.pages
    slides: guide.slides
    pageText: guide.pageText

    GuideFrame {
        id: guide
        // Its pages' titles change as it turns: a reader calls it by what it is.
        spokenTitle: "Présentation de JuboLark"
        acceptText: "J'accepte"
        pageList: [
            GuidePage {
                art: "jubo"
                title: "Bienvenue !"
                text: "Moi, c'est Jubo. Entrez dans l'espace de votre club préféré, je vous y attends."
            },
            GuidePage {
                art: "jubo-ball"
                title: "Jouez"
                text: "Quiz, duels, paniers et tirs au but : chaque réussite vous rapporte des bananes."
            },
            GuidePage {
                art: "jubo-gift"
                title: "Gagnez"
                text: "Échangez vos bananes contre des cadeaux, ou tentez votre chance aux concours."
            },
            GuidePage {
                art: "shield"
                title: "Avant de jouer"
                text: "En continuant, vous acceptez :"
                spacing: 0

                LinkButton { text: "les conditions d'utilisation"; handler: "OnCGU" }
                LinkButton { text: "la politique de confidentialité"; handler: "OnPrivacy" }
            }
        ]
    }
}
