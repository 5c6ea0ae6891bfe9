import QtQuick
import QtQuick.Layouts
import JuboLark

AddressForm {
    id: form

    /// Off leaves out the street number and the postcode.
    property bool withNumbers: true

    address: street
    numero: number
    postalCode: code
    locality: town
    implicitHeight: fields.implicitHeight
    Layout.fillWidth: true

    Group {
        id: fields
        width: parent.width

        RowLayout {
            spacing: Theme.gapSmall

            FormField { id: street; objectName: "address"; label: "Rue"; Layout.preferredWidth: 3 }
            FormField { id: number; objectName: "numero"; active: form.withNumbers; label: "N°"; Layout.preferredWidth: 1 }
        }
        RowLayout {
            spacing: Theme.gapSmall

            FormField { id: code; objectName: "postalCode"; active: form.withNumbers; label: "Code postal"; Layout.preferredWidth: 2 }
            FormField { id: town; objectName: "locality"; label: "Ville"; Layout.preferredWidth: 3 }
        }
    }
}
