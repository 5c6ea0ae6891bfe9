import QtQuick
import JuboLark

DisconnectModal {
    Confirmation {
        art: "jubo-sleep"
        title: "Se déconnecter ?"
        message: "Vous retrouverez vos bananes à votre prochaine connexion."
        stayText: "Annuler"
        stayHandler: "OnBack"
        leaveText: "Me déconnecter"
        leaveHandler: "Logout"
    }
}
