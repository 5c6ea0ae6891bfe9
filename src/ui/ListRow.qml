import QtQuick
import JuboLark

// The base of every row of a `RowList`. A list may grow without end, so it holds only the rows near its view, and
// each row keeps to these rules; the list warns about one that breaks them, and any warning fails a test.
// - It sets no `opacity` of its own: the list hides a row off the view with it.
// - What it draws lies within its bounds: near the view, a row is drawn from a picture of itself.
// - It is built again from its record alone: far from the view a row is destroyed, and built anew from a copy of
//   its record when it comes near. What the player changes on it (a like, an opened text, a vote) goes into state
//   that the record's copies share, and a record that then builds nothing leaves the list.
// - It is `live` while it plays, or holds a clip that was opened: it is then drawn as it is. Far away it goes
//   as any row, so a clip it holds keeps its place in the record (`VideoPlayer::KeepPlaceIn`).
// A row made of a card or a tile that is used outside lists too names it as its `body`, which fills the row.
// It is one item of its list for a screen reader and a stop for the keyboard, where its own controls follow it.
RowItem {
    id: row

    // A row that is one control, as a tile, is that control for the keys and a reader.
    readonly property bool bodyActs: (body as ButtonBase) !== null

    implicitHeight: body ? body.implicitHeight : 0
    activeFocusOnTab: !bodyActs || activeFocus
    focusRing: true
    Accessible.role: Accessible.ListItem
    Accessible.focusable: !bodyActs
    Accessible.ignored: bodyActs

    Binding { target: row.body; property: "width"; value: row.width; when: row.body !== null }
}
