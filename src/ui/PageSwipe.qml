import QtQuick
import JuboLark

// In the item that holds the pages of a slide show: a sideways drag turns to the next or the previous page.
// The pages under the finger get the press too, and no tap once the drag is under way.
DragHandler {
    required property SlideShow show
    property real travel: 0

    target: null
    yAxis.enabled: false
    onActiveTranslationChanged: travel = activeTranslation.x
    onActiveChanged: {
        if (active || Math.abs(travel) < Theme.touch) return;
        if (travel < 0) show.PageNext();
        else show.PagePrevious();
    }
}
