import QtQuick
import JuboLark

AchievementPanel {
    container: rows
    obtainedTemplate: AchievementRow { obtained: true }
    lockedTemplate: AchievementRow { obtained: false }
    emptyTemplate: EmptyState { text: "Aucun succès à débloquer pour le moment." }

    ScrollList {
        anchors.fill: parent

        PageTitle { text: "Succès"; subtitle: "Jouez pour tous les débloquer"; art: "trophy" }
        RowList { id: rows }
    }
}
