import QtQuick
import QtQuick.Layouts
import JuboLark

WishCard {
    RowLayout {
        spacing: Theme.gapSmall

        AccentButton { objectName: "Vote1"; Layout.preferredWidth: 1; Layout.fillHeight: true }
        JuboButton { objectName: "Vote2"; Layout.preferredWidth: 1; Layout.fillHeight: true }
    }
}
