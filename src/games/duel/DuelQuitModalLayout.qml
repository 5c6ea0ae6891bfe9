import QtQuick
import JuboLark

DuelQuitModal {
    card: dialog.card

    RoundQuitDialog { id: dialog; title: "Quitter le duel ?"; message: "Votre adversaire gagnera par forfait." }
}
