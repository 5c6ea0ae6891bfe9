/*
 * Loads the questions over HTTP and then the first news, which also come over HTTP if a showing
 * waits for them and over the socket if not. Later pages skip the questions and use the socket.
 */
#include "partners/wishlists/HomeGiftPanel.h"

#include "partners/news/Actuality.h"
#include "shell/Screens.h"

void HomeGiftPanel::Load(const Pager::Page& page, Callback callback) {
    if (!page.IsFirst()) return EmitForNews(page);
    LoadQuestions(page, {"getwishlists", RequestFor(page).body}, "questions", [this, page, callback] {
        // Only the page that a showing waits for comes over HTTP.
        callback ? PagedPanel::Load(page, callback) : EmitForNews(page);
    });
}

void HomeGiftPanel::EmitForNews(const Pager::Page& page) {
    Socket().Emit("api:getnews", RequestFor(page).body, ListAsker(page),
                  [this, page](const Json& reply) { Receive(page, [&] { return reply; }, {}); });
}

PagedPanel::Request HomeGiftPanel::RequestFor(const Pager::Page& page) const {
    Json body{{"skip", page.skip}, {"limit", page.limit}};
    // The first page's body serves both "getwishlists" and the first "getnews", so a change here
    // reaches both requests.
    body.update(page.IsFirst() ? Json{{"appUUID", Config().appUUID}} : Json{{"gift", true}});
    return {"getnews", body};
}

void HomeGiftPanel::AddRows(const Json& reply) {
    for (const auto& item : ArrayField<Actuality>(reply, "news")) container->Add(item, rowTemplate);
}
