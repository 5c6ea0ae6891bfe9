import QtQuick
import QtQuick.Layouts
import JuboLark

// The form of a single-page sign-up.
EntryPage {
    /// What comes between the e-mail and the referral code.
    property alias moreFields: more.data
    readonly property AvatarCarousel avatar: avatarPicker
    readonly property InputFieldBase user: userField
    readonly property InputFieldBase email: emailField
    readonly property InputFieldBase parrain: referral

    Card {
        spacing: Theme.gap

        AvatarPicker { id: avatarPicker }
        UsernameField { id: userField; FocusOrder.first: true }
        EmailField { id: emailField }
        ColumnLayout { id: more; visible: children.length > 0 }
        ReferralField { id: referral; submitHandler: "OnRegister" }
        JuboButton { text: "M'inscrire"; handler: "OnRegister" }
    }
}
