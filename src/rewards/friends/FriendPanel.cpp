#include "rewards/friends/FriendPanel.h"

#include "rewards/friends/Friend.h"
#include "shell/Screens.h"

void FriendPanel::OnShow(const Datas& datas, Callback callback) {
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

void FriendPanel::OnAddFriend() {
    Socket().Emit("api:addfriend", {{"friend", friendInput->Text()}}, this, [](const Json& reply) {
        Analytics::LogEvent("ajout_pseudo_ami");
        Toast::Show(OptionalField<QString>(reply, "message"));
    });
}
