pragma ComponentBehavior: Bound
import QtQuick
import JuboLark

// One bullet for each page of a slide show, the current one longer.
Row {
    id: bullets

    required property SlideShow show
    /// The pages before the current one have been gone through, as in a wizard.
    property bool marksPassed: false

    spacing: Theme.gapSmall

    Repeater {
        model: bullets.show.count

        Rectangle {
            required property int index

            width: index === bullets.show.index ? Theme.gapLarge : height
            height: Theme.gapSmall
            radius: height / 2
            color: index === bullets.show.index ? Theme.mintDeep
                 : bullets.marksPassed && index < bullets.show.index ? Theme.mint : Theme.line
        }
    }
}
