import QtQuick
import QtQuick.Layouts
import JuboLark

AnnouncementModal {
    pages: annonceContainer
    pageText: pageLabel
    slides: controls
    annonceTemplate: Group {
        id: page

        Picture {
            id: picture
            objectName: "AnnonceImage"
            fit: Picture.Cover
            radius: Theme.radius
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(page.width * 0.56)
        }
        Art { active: !picture.active; art: "megaphone"; size: Theme.illustration; Layout.alignment: Qt.AlignHCenter }
        Heading { objectName: "titreAnnonce"; centered: true }
        TextLabel { objectName: "textAnnonce"; centered: true }
    }

    ModalFrame {
        closeHandler: "OnBack"
        // Each announcement has its own title: a reader calls the dialog by what it holds.
        spokenTitle: "Annonces"

        Caption { id: pageLabel; objectName: "pageText"; bold: true; centered: true; Layout.preferredHeight: Theme.chipHeight }
        Group { id: annonceContainer }
        SlideControls { id: controls }
        JuboButton { active: controls.index + 1 >= controls.count; text: "C'est noté !"; handler: "OnBack" }
    }
}
