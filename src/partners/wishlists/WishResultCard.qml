import QtQuick
import QtQuick.Layouts
import JuboLark

WishCard {
    component Share: Group {
        property alias barColor: bar.color

        spacing: Theme.gapTiny
        Layout.preferredWidth: 1

        ProgressTrack { id: bar; objectName: "Bar" }
        Heading { objectName: "Percentage"; centered: true }
        Caption { objectName: "Answer"; centered: true; maxLines: 1 }
    }

    RowLayout {
        spacing: Theme.gapTiny

        Share { objectName: "Vote1"; barColor: Theme.accent }
        Share { objectName: "Vote2"; barColor: Theme.banana }
    }
}
