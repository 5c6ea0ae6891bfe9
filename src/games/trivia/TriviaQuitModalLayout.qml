import QtQuick
import JuboLark

TriviaQuitModal {
    Confirmation {
        art: "jubo-think"
        title: "Quitter le quiz ?"
        message: "La question en cours sera perdue."
        stayText: "Continuer à jouer"
        stayHandler: "Close"
        leaveText: "Quitter"
        leaveHandler: "OnDuelQuit"
    }
}
