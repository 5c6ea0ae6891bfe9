import QtQuick
import QtQuick.Layouts
import JuboLark

// Jubo above a centred title.
ColumnLayout {
    property alias text: heading.text
    property alias subtitle: caption.text
    property alias art: picture.art

    spacing: Theme.gapTiny

    Art { id: picture; size: Theme.illustration; Layout.alignment: Qt.AlignHCenter }
    Heading { id: heading; fontSize: Theme.fontTitle; centered: true }
    TextLabel { id: caption; active: text; fontSize: Theme.fontSmall; centered: true }
}
