/*
 * Finds a news row by its title, scrolls it to the top and hands back the player inside it, which
 * a tap on its thumbnail then starts.
 */
#include "ClipBench.h"

#include "platform/widgets/Label.h"

namespace {

SceneObject* RowTitled(const std::vector<QQuickItem*>& rows, const QString& title) {
    for (QQuickItem* item : rows)
        if (auto* row = qobject_cast<SceneObject*>(item); row->Find<Label>("Name")->Text() == title)
            return row;
    return nullptr;
}

}  // namespace

VideoPlayer* ClipBench::NewsClip() {
    Tap("Actus");
    WaitForScreen("HomeActuPanel");
    const QString title = "Jubo à l'entraînement";
    // The wait only tells that the row exists, so it is looked up again afterwards.
    WaitFor([&] { return RowTitled(FindAll("NewsRow"), title); }, "the clip's row");
    SceneObject* row = RowTitled(FindAll("NewsRow"), title);
    QQuickItem* view = row;
    while (!view->inherits("QQuickFlickable")) view = view->parentItem();
    // Mapped into the content item, the row's place does not depend on the present scroll
    // position.
    view->setProperty("contentY", row->mapToItem(view->property("contentItem").value<QQuickItem*>(), {}).y());
    return row->Find<VideoPlayer>("VideoContainer/VideoPlayer");
}

void ClipBench::PlayNewsClip(VideoPlayer* player) {
    Tap(player->Find("Thumbnail"));
}
