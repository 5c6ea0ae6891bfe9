import QtQuick
import QtQuick.Layouts
import JuboLark

JuboContestModal {
    part: form.part
    bananas: form.bananas
    contestContainer: form.contestContainer
    contestTemplate: form.contestTemplate
    participationText: count
    chanceText: chance

    ParticipationForm {
        id: form

        RowLayout {
            ColumnLayout {
                spacing: 0

                Caption { text: "Vos participations" }
                TextLabel { id: count; objectName: "participations"; bold: true }
            }
            TextLabel { id: chance; objectName: "chance"; bold: true; color: Theme.mintDeep; horizontalAlignment: Text.AlignRight }
        }
    }
}
