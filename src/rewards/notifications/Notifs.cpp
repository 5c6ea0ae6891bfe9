/*
 * Builds the rows that show a notification: a full row with a picture and, for a request, its two
 * answers, or a simple bubble that its button removes. An answer removes its row first and is sent
 * afterwards, so BindAnswer has to bring the list back when the answer turns out not to have
 * counted. An accepted friend request also refreshes the friends panel, if there is one.
 */
#include "rewards/notifications/Notifs.h"

#include "platform/widgets/RichText.h"
#include "rewards/friends/FriendPanel.h"
#include "rewards/notifications/NotificationLists.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"
#include "shell/media/SpriteCache.h"
#include "shell/menu/SystemModals.h"

namespace {

constexpr qsizetype LongestMessage = 40;

Sprite PictureOf(const Notification& notification) {
    switch (notification.type) {
        case Notification::DuelRequest:
        case Notification::FriendRequest:
        case Notification::FromPlayer:
        case Notification::Message: return Avatar::SpriteOf(notification.imagedata);
        // An achievement id that is not known gives an empty sprite instead of a null dereference.
        case Notification::AchievementWon: {
            const Achievement* achievement = Achievement::Get(notification.imagedata);
            return achievement ? achievement->GetSpriteImageAsync() : Sprite();
        }
        case Notification::Picture: {
            Sprite sprite;
            return SpriteCache::GetAsync(sprite, notification.imagedata, notification.imagedata_encoding,
                                         "Couldn't get notification sprite :: ");
        }
        // `type` is a plain number read from the server, so values outside the enum can arrive and
        // end up without a picture.
        default: return {};
    }
}

/// The button removes the row at once. Refused, or its reply lost and the request still among the player's
/// notifications, it comes back with the server's list, to be answered again.
void BindAnswer(SceneObject* row, const QString& button, const QString& event, const QString& id,
                const QString& answered, Action onSuccess = {}) {
    // The request's absence from the list counts as answered. The judge gives only Done or
    // NotDone, which is why the text for an unknown outcome is left empty below.
    const auto judge = [id](const std::function<void(Verdict)>& rule) {
        Socket().Emit("api:notif-get", Json::object(), &Gui(), [id, rule](const Json& reply) {
            const auto waiting = ArrayField<Notification>(reply, "notifs");
            rule(std::ranges::find(waiting, id, &Notification::id) == waiting.end() ? Verdict::Done
                                                                                    : Verdict::NotDone);
        });
    };
    // If the full list is not the current panel, nothing is reloaded here: its next OnShow asks
    // the server anyway.
    const auto showAgain = [] {
        if (auto* list = Gui().GetIfBuilt<NotificationPanel>(); list && Gui().currentPanel == list)
            list->OnPullRefresh();
    };
    row->Find<Button>("Answers/" + button)->OnClick([=] {
        row->Destroy();
        // The request belongs to Gui and not to the row, which is already being removed when the
        // reply comes.
        Socket().Emit(
            event, {{"id", id}}, &Gui(),
            [onSuccess, showAgain](const Json& reply) {
                const auto result = RequestResult<None>::From(reply);
                if (!result.success) {
                    Toast::Show(result.message);
                    return showAgain();
                }
                if (onSuccess) onSuccess();
            },
            Settlement::Of(judge, {answered,
                                   "Votre réponse n'a pas été prise en compte. Vous pouvez réessayer.",
                                   {},
                                   onSuccess,
                                   showAgain}));
    });
}

void ReloadFriends() {
    // Friends not built yet hold no old rows that need reading again.
    if (auto* friends = Gui().GetIfBuilt<FriendPanel>()) friends->ReadAgain();
}

}  // namespace

SceneObject* Notification::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate,
                                         bool interactable) const {
    auto* row = parent->Spawn<Graphic>(rowTemplate);
    row->Find<Graphic>("LeftImage")->SetColor(ParseHtmlColor(color));
    row->Find<Label>("NameText")->SetText(name);
    row->Find<Label>("DescText")->SetText(desc);
    auto* infoText = row->Find<Label>("InfoText");
    infoText->SetText(info);

    if (!interactable) {
        row->OnClick([row] {
            row->Destroy();
            Gui().ShowPanel<NotificationPanel>();
        });
    } else if (IsRequest()) {
        // Only an accepted friend request changes the list of friends, so a duel gets an empty
        // action and a denial gets none.
        BindAnswer(row, "AcceptButton", "api:notif-accept", id, "La demande a bien été acceptée.",
                   type == FriendRequest ? ReloadFriends : Action());
        BindAnswer(row, "DenyButton", "api:notif-deny", id, "La demande a bien été refusée.");
    }

    auto* picture = row->Find<Image>("Image");
    picture->SetActive(!imagedata.isEmpty());
    if (imagedata.isEmpty()) return row;
    picture->SetSprite(PictureOf(*this));
    // A message of 40 characters is shown whole; one of 41 is truncated to 40 and followed by the
    // link to the rest.
    if (type == Message && info.size() > LongestMessage) {
        infoText->SetText(RichText::Truncate(info, LongestMessage) + " ... <color=blue>Voir plus</color>");
        // The closure keeps its own copy, because the notification belongs to a list local to the
        // reply handler and is gone by the time of a click.
        const Action readAll = [message = *this] { Gui().ShowModal<MessageModal>(message); };
        row->OnClick(readAll);
        infoText->OnClick(readAll);  // The link that the keyboard reaches.
    }
    return row;
}

SceneObject* Notifs::SpawnInParent(SceneObject* parent, QQmlComponent* bubbleTemplate) const {
    SceneObject* row = parent->Spawn(bubbleTemplate);
    row->Find<Label>("Bulle/Text")->SetText(name + ": " + info);
    // This button only removes the bubble from the screen; it sends nothing to the server.
    row->Find<Button>("Bulle/Btn")->OnClick([row] { row->Destroy(); });
    return row;
}
