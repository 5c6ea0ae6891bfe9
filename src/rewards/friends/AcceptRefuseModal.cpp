#include "rewards/friends/AcceptRefuseModal.h"

#include "rewards/friends/Friend.h"
#include "rewards/friends/FriendPanel.h"
#include "shell/Screens.h"

void AcceptRefuseModal::OnShow(const Datas& datas, Callback callback) {
    username = datas.Get<Friend>(0).username;
    questionText->SetText("Voulez-vous supprimer " + username + " de vos amis ?");
    callback();
}

void AcceptRefuseModal::OnAccept() {
    Socket().Emit("api:deletefriend", {{"friend", username}}, this, [this](const Json& reply) {
        Toast::Show(OptionalField<QString>(reply, "message"));
        Close();
        Gui().ShowPanel<FriendPanel>();
    });
}
