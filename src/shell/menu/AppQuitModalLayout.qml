import QtQuick
import JuboLark

AppQuitModal {
    Confirmation {
        art: "jubo-sad"
        title: "Vous partez déjà ?"
        message: "Jubo garde vos bananes au frais jusqu'à votre retour."
        stayText: "Rester"
        stayHandler: "OnStay"
        leaveText: "Quitter"
        leaveHandler: "OnLeave"
    }
}
