pragma Singleton
import QtQuick

// Every colour, size and duration of the interface.
QtObject {
    readonly property color mint: "#8BCCB3"
    readonly property color mintPale: "#E3F3EC"
    readonly property color mintDeep: "#2B7A5E"
    readonly property color banana: "#FFD700"
    readonly property color bananaPale: "#FFF5C2"
    readonly property color ink: "#3F3F3F"
    readonly property color inkSoft: "#636B68"
    readonly property color success: "#28C672"
    readonly property color danger: "#C62F3B"
    readonly property color facebook: "#1560C9"
    readonly property color position: "#2B6FD6"
    readonly property color page: "#F2F7F4"
    readonly property color surface: "#FFFFFF"
    readonly property color line: "#D9E4DE"
    readonly property color night: "#16213E"
    readonly property color rim: "#FF5A2B"
    readonly property color scrim: "#A61C2B25"

    // Inside a partner space, that space's colours; the main scene keeps them up to date.
    property color accent: mint
    property color accentSecond: banana
    property color accentText: ink
    // The lower edges, in the window, of what the dialogs keep below while it shows, else 0: the top bar, the
    // notification banner and the connection notice over a wait. Each keeps its own up to date.
    property real barBottom: 0
    property real bannerBottom: 0
    property real noticeBottom: 0
    /// Where a dialog's room begins in the window.
    readonly property real dialogTop: Math.max(barBottom, bannerBottom, noticeBottom) + gapSmall

    readonly property real dimmed: 0.4
    readonly property real edgeDarkness: 1.25

    readonly property string fontFamily: "Quicksand Medium"
    readonly property string boldFamily: "Quicksand"
    readonly property string iconFamily: "Material Icons"
    readonly property int fontTiny: 12
    readonly property int fontSmall: 14
    readonly property int fontBody: 16
    readonly property int fontLarge: 18
    readonly property int fontHeading: 20
    readonly property int fontTitle: 24
    readonly property int fontHuge: 36

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    readonly property int gapMedium: 16
    readonly property int gapLarge: 24
    readonly property int stroke: 2
    readonly property int edge: 4
    readonly property int radiusSmall: 14
    readonly property int radius: 18
    readonly property int radiusLarge: 26

    readonly property int icon: 24
    readonly property int iconLarge: 36
    readonly property int chipHeight: 28
    readonly property int touch: 48
    readonly property int thumbnail: 56
    readonly property int controlHeight: 52
    readonly property int answerHeight: 84
    readonly property int illustration: 112
    readonly property int barHeight: 56
    readonly property int tabBarHeight: 64
    readonly property int headerHeight: 96
    readonly property int drawerWidth: 300
    readonly property int dialogWidth: 380
    readonly property int tallScreen: 680
    readonly property int pullDistance: 64

    readonly property int instant: 60
    readonly property int quick: 120
    readonly property int normal: 220
    readonly property int slow: 600
}
