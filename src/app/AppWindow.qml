import QtQuick
import JuboLark

Window {
    title: "JuboLark"
    width: 405
    height: 810
    minimumWidth: 360
    minimumHeight: 640
    color: Theme.page

    FocusRing {}
}
