import QtQuick
import JuboLark

MessageModal {
    messageText: body

    ModalFrame {
        title: "Message"
        art: "mail"
        closeHandler: "OnQuit"

        TextLabel { id: body; objectName: "messageText" }
        JuboButton { text: "Compris !"; handler: "OnQuit" }
    }
}
