import QtQuick
import QtQuick.Layouts
import JuboLark

RowLayout {
    property alias text: heading.text
    property alias subtitle: caption.text
    property alias art: picture.art

    spacing: Theme.gap

    Art { id: picture; active: art; size: Theme.touch }
    ColumnLayout {
        spacing: 0

        Heading { id: heading; fontSize: Theme.fontTitle }
        Caption { id: caption; active: text }
    }
}
