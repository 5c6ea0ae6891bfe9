pragma ComponentBehavior: Bound
import QtQuick
import JuboLark

// One bullet for each page of a slide show, the current one longer.
Row {
    id: bullets

    required property SlideShow show

    spacing: Theme.gapSmall

    Repeater {
        model: bullets.show.count

        Rectangle {
            required property int index

            width: index === bullets.show.index ? Theme.gapLarge : height
            height: Theme.gapSmall
            radius: height / 2
            color: index === bullets.show.index ? Theme.mintDeep : Theme.line
        }
    }
}
