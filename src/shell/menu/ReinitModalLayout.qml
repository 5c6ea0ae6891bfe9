import QtQuick
import JuboLark

ReinitModal {
    Confirmation {
        art: "jubo-think"
        title: "Tout réinitialiser ?"
        message: "Vous serez déconnecté et l'application sera rechargée. Vos bananes restent sur votre compte."
        stayText: "Annuler"
        stayHandler: "OnBack"
        leaveText: "Réinitialiser"
        leaveHandler: "Reinit"
    }
}
