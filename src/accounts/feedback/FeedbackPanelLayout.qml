import QtQuick
import JuboLark

FeedbackPanel {
    message: page.message

    MessagePage {
        id: page
        art: "jubo-think"
        title: "Votre avis compte"
        subtitle: "Une idée, un souci ? Dites-nous tout."
    }
}
