import QtQuick
import JuboLark

RegisterPanel {
    avatar: page.avatar
    user: page.user
    email: page.email
    parrain: page.parrain
    password: passwords.password
    passwordConfirm: passwords.confirmation

    RegisterPage {
        id: page
        title: "Créer un compte"
        backTo: "LoginPanel"
        moreFields: PasswordFields { id: passwords }
    }
}
