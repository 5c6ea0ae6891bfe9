/*
 * Fills a friend's row from its template and ties its buttons to a duel invitation and to the
 * modal that deletes. An invitation that succeeds yields a token, and the wait for its answer then
 * ends in one of three ways: a duel found, a refusal, or a cancel by the user. Each of them drops
 * both subscriptions.
 */
#include "rewards/friends/Friend.h"

#include "games/duel/DuelPanel.h"
#include "platform/widgets/HeardText.h"
#include "platform/widgets/RowItem.h"
#include "rewards/friends/AcceptRefuseModal.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

namespace {

/// `host` owns the wait. It is the list rather than the row, which a refresh may destroy meanwhile.
void AwaitAnswer(QObject* host, const QString& token) {
    // Captured by value in the handlers below, since they run long after this function has
    // returned.
    const auto stopWaiting = [host] {
        Socket().OnDuelFound.Unsubscribe(host);
        Socket().OnInviteDuelDeny.Unsubscribe(host);
    };
    DuelPanel::OpenWhenFound(host, [stopWaiting] {
        stopWaiting();
        return true;
    });
    Socket().OnInviteDuelDeny.Subscribe(host, [stopWaiting] {
        stopWaiting();
        Busy().Hide();
        Toast::Show("Votre adversaire a refusé votre demande en duel !");
    });
    Busy().ShowCancellable(
        "Attente de la réponse...",
        "Gardez a l'esprit que les duels entre amis sont un entraînement. Vous ne serez donc pas "
        "récompensés.",
        [stopWaiting, token] {
            // The subscriptions go before the cancel is sent, so an answer that crosses it on the
            // way no longer reaches these handlers.
            stopWaiting();
            Socket().Emit("api:cancelinviteduel", {{"token", token}});
        },
        "Annuler");
}

void Invite(QObject* host, const QString& friendId) {
    // Its reply lost, nothing holds the invitation's token: it can be neither awaited nor cancelled.
    Socket().Emit(
        "api:inviteduel", {{"invited", friendId}}, host,
        [host](const Json& reply) {
            const auto result = RequestResult<None>::From(reply);
            if (!result.success) return Toast::Show(result.message);
            // The token is read only after success has been checked; a refused invitation ends
            // with its message and starts no wait.
            AwaitAnswer(host, Field<QString>(reply, "token"));
        },
        Settlement::CannotTell("Nous ne pouvons pas savoir si votre invitation a été envoyée."));
}

}  // namespace

void Friend::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const {
    const SceneObject* row = parent->Spawn(rowTemplate);
    const League* known = League::Get(league);
    // A league that is not known gives an empty part, which is left out of what is heard; the row
    // then keeps its template's colour and league text. The points are passed whole here, though
    // the label below shortens them.
    RowItem::Tell(row, {username, known ? known->name : QString(), HeardText::Count(points, "point")});
    if (known) {
        row->Find<Graphic>("ImageColor")->SetColor(ParseHtmlColor(known->color));
        row->Find<Label>("ImageColor/LeagueText")->SetText(known->name);
    }
    row->Find<Label>("ImageWhiteBackground/FriendText")->SetText(username);
    row->Find<Label>("ImageWhiteBackground2/PointsText")->SetText(AbbreviateNumber(points) + " pts");
    row->Find<Image>("ImageColor/Monkey")->SetSprite(Avatar::SpriteOf(avatar));
    // The handlers hold copies of the id and of the friend, because this record may be gone by the
    // time a button is tapped.
    row->Find<Button>("ButtonBackground")->OnClick([parent, id = id] { Invite(parent, id); });
    row->Find<Button>("ButtonBackgroundDelete")->OnClick([self = *this] {
        Gui().ShowModal<AcceptRefuseModal>(self);
    });
}
