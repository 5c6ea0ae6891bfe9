import QtQuick
import JuboLark

RegisterApplePanel {
    avatar: page.avatar
    user: page.user
    email: page.email
    parrain: page.parrain

    RegisterPage { id: page; title: "Inscription Apple"; backTo: "MenuPanel" }
}
