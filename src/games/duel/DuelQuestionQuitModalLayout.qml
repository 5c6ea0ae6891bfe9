import QtQuick
import JuboLark

DuelQuestionQuitModal {
    card: dialog.card

    RoundQuitDialog { id: dialog; title: "Quitter la question ?"; message: "Votre mise sera perdue." }
}
