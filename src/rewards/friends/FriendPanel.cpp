/*
 * Shows the user's friends page by page and sends friend requests. Each page's reply goes through
 * the paged base and comes back as rows. The same list also serves as evidence when the reply to
 * an addition or a deletion is lost: it is fetched in one request and searched for the name.
 */
#include "rewards/friends/FriendPanel.h"

#include "rewards/friends/Friend.h"
#include "shell/Screens.h"

void FriendPanel::OnShow(const Datas& datas, Callback callback) {
    // Clears the name typed on an earlier visit.
    friendInput->SetText({});
    PagedPanel::OnShow(datas, callback);
}

PagedPanel::Request FriendPanel::RequestFor(const Pager::Page& page) const {
    return {"api:getfriends", {{"skip", page.skip}, {"limit", page.limit}}};
}

void FriendPanel::Load(const Pager::Page& page, Callback callback) {
    const auto [event, body] = RequestFor(page);
    Socket().Emit(event, body, ListAsker(page), [this, page, callback](const Json& reply) {
        Receive(
            page, [&] { return reply; }, callback);
    });
}

void FriendPanel::AddRows(const Json& reply) {
    for (const Friend& entry : ArrayField<Friend>(reply, "friends")) container->Add(entry, rowTemplate);
}

Settlement::Judge FriendPanel::ByFriends(Asker asker, const QString& username, Verdict ifListed,
                                         Verdict ifNot) {
    // The judge runs after this function has returned, hence the captures by value.
    return [=](const std::function<void(Verdict)>& rule) {
        Socket().Emit("api:getfriends", {{"skip", 0}, {"limit", Settlement::WholeList}}, asker,
                      [=](const Json& reply) {
                          const auto friends = ArrayField<Friend>(reply, "friends");
                          // The name must match exactly, case included.
                          if (std::ranges::find(friends, username, &Friend::username) != friends.end())
                              return rule(ifListed);
                          // A missing name proves something only if the list is complete. For a
                          // deletion, absent with no more to come gives Done, while absent with
                          // "hasMore" set gives CannotTell.
                          rule(OptionalField<bool>(reply, "hasMore") ? Verdict::CannotTell : ifNot);
                      });
    };
}

void FriendPanel::OnAddFriend() {
    // Copied now, so that the messages name the player who was asked for even if the field is
    // edited meanwhile.
    const QString typed = friendInput->Text();
    // A player who accepts every request is a friend at once: the rows show the server's list.
    const auto added = [this] {
        Analytics::LogEvent("ajout_pseudo_ami");
        ReadAgain();
    };
    // A request to a player who must accept it shows in no list of the sender's: only a friend made at once
    // can be told.
    Socket().Emit(
        "api:addfriend", {{"friend", typed}}, this,
        [added](const Json& reply) {
            // Runs for a reply whatever its message; a request still to be accepted simply adds no
            // row.
            added();
            Toast::Show(OptionalField<QString>(reply, "message"));
        },
        Settlement::Of(ByFriends(this, typed, Verdict::Done, Verdict::CannotTell),
                       {QStringLiteral("%1 fait partie de vos amis.").arg(typed),
                        {},
                        "Nous ne pouvons pas savoir si votre demande d'ami a été envoyée.",
                        added,
                        {},
                        [this] { ReadAgain(); }}));
}
