import QtQuick
import QtQuick.Layouts
import JuboLark

FriendPanel {
    friendInput: input
    container: rows
    rowTemplate: FriendRow {}
    emptyTemplate: EmptyState { text: "Pas encore d'amis. Ajoutez-en un grâce à son pseudo !" }

    ScrollList {
        anchors.fill: parent
        scrollHandler: "onScrollBarValueChange"
        refreshHandler: "OnPullRefresh"

        PageTitle { text: "Mes amis"; subtitle: "Défiez-les pour vous entraîner"; art: "friends" }
        RowLayout {
            spacing: Theme.gapSmall

            FormField { id: input; objectName: "friendInput"; placeholder: "Pseudo d'un ami"; icon: "person_add"; submitHandler: "OnAddFriend" }
            JuboButton { text: "Ajouter"; handler: "OnAddFriend"; Layout.fillWidth: false }
        }
        RowList { id: rows; objectName: "friendContainer" }
    }
}
