/*
 * Asks about the friend it was opened with and, once accepted, sends the deletion and brings up
 * the friends read anew. When the reply is lost, the list of friends decides: a name still in it
 * means that nothing was deleted.
 */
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
    const auto showFriends = [] {
        // Shown again, the screen would move the keyboard's focus off the row where it was.
        if (!Gui().IsCurrent<FriendPanel>()) Gui().ShowPanel<FriendPanel>();
        Gui().Get<FriendPanel>()->ReadAgain();
    };
    // Shared by the reply and by the settlement, so that both ends close the modal before the
    // friends are shown.
    const auto deleted = [this, showFriends] {
        Close();
        showFriends();
    };
    Socket().Emit(
        "api:deletefriend", {{"friend", username}}, this,
        [deleted](const Json& reply) {
            // The message is shown as it comes, and the list is read again whatever it says, so
            // the rows follow the server.
            Toast::Show(OptionalField<QString>(reply, "message"));
            deleted();
        },
        Settlement::Of(
            FriendPanel::ByFriends(this, username, Verdict::NotDone, Verdict::Done),
            {QStringLiteral("%1 ne fait plus partie de vos amis.").arg(username),
             QStringLiteral("%1 fait toujours partie de vos amis. Vous pouvez réessayer.").arg(username),
             QStringLiteral("Nous ne pouvons pas savoir si %1 fait encore partie de vos amis.").arg(username),
             deleted,
             {},
             showFriends}));
}
