import QtQuick
import JuboLark

TextLabel {
    bold: true
    fontSize: Theme.fontHeading
    Accessible.role: Accessible.Heading
}
