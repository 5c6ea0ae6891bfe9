/*
 * Asks for the won contests a page at a time, by skip and limit, and adds a row for each one in
 * the reply.
 */
#include "rewards/lootbox/UserGiftPanel.h"

#include "shell/Screens.h"

PagedPanel::Request UserGiftPanel::RequestFor(const Pager::Page& page) const {
    return {"getcontestswinner", {{"skip", page.skip}, {"limit", page.limit}, {"appUUID", Config().appUUID}}};
}

void UserGiftPanel::AddRows(const Json& reply) {
    for (const PartnerContest& contest : ArrayField<PartnerContest>(reply, "contests"))
        container->Add(contest, rowTemplate, false);
}
