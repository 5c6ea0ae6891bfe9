import QtQuick
import JuboLark

// A post of a feed. Feeds grow to hundreds of rows, so this one is anchored by hand, without layouts.
ListRow {
    id: row

    readonly property int innerWidth: width - 2 * Theme.gap
    readonly property int mediaHeight: Math.round(innerWidth * 9 / 16)

    objectName: "NewsRow"
    live: clip.item?.started ?? false
    implicitHeight: column.implicitHeight + 2 * Theme.gap + Theme.edge

    Slab { radius: Theme.radius }
    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        spacing: Theme.gapSmall

        Item {
            width: row.innerWidth
            height: Math.max(Theme.touch, heading.implicitHeight)

            Art { id: logo; objectName: "Logo"; anchors.verticalCenter: parent.verticalCenter; art: "jubo-head"; size: Theme.iconLarge }
            Column {
                id: heading
                anchors { left: logo.right; leftMargin: Theme.gapSmall; right: like.left; verticalCenter: parent.verticalCenter }

                TextLabel { id: title; objectName: "Name"; width: heading.width; bold: true }
                Caption { objectName: "Date"; width: heading.width; fontSize: Theme.fontTiny; maxLines: 1 }
            }
            Pressable {
                id: like
                objectName: "LikeBar"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: "J'aime"
                about: title.heardText
                // Ticked once liked, when it no longer takes taps: a check box, whose state every reader tells.
                checkable: true
                checked: !interactable

                Rectangle {
                    id: disc
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.chipHeight + Theme.gapTiny
                    height: width
                    radius: width / 2
                    color: like.interactable ? Theme.mintPale : count.color
                    scale: like.pressed ? 1.2 : 1

                    Art { objectName: "Image"; anchors.centerIn: parent; art: "heart"; size: Theme.fontLarge; color: Theme.inkSoft }
                }
                Caption { id: count; objectName: "LikeText"; unit: "mention j'aime"; anchors.top: disc.bottom; width: like.width; fontSize: Theme.fontTiny; bold: true; centered: true; maxLines: 1 }
            }
        }
        Art {
            objectName: "Image"
            active: false
            width: row.innerWidth
            height: row.mediaHeight
            art: "leaves"
            fit: Picture.Cover
            radius: Theme.radiusSmall
        }
        SceneObject {
            id: video
            objectName: "VideoContainer"
            active: false
            width: row.innerWidth
            height: row.mediaHeight

            Loader { id: clip; anchors.fill: parent; active: video.active; sourceComponent: NewsVideo {} }
        }
        TextLabel { objectName: "Text"; width: row.innerWidth; active: text; fontSize: Theme.fontSmall }
    }
}
