import QtQuick
import JuboLark

RegisterFacebookPanel {
    avatar: page.avatar
    user: page.user
    email: page.email
    parrain: page.parrain

    RegisterPage { id: page; title: "Inscription Facebook"; backTo: "MenuPanel" }
}
