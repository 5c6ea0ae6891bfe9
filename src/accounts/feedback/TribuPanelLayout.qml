import QtQuick
import JuboLark

TribuPanel {
    message: page.message

    MessagePage {
        id: page
        art: "jubo-happy"
        title: "Écrire à la tribu"
        subtitle: "Un petit mot pour l'équipe de JuboLark."
    }
}
