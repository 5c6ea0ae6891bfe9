/*
 * Shows the current space's contests page by page, as rows without a tap. OnShow fills what
 * surrounds the list, then hands over to PagedPanel, for which RequestFor describes the request of
 * a page and AddRows turns its reply into rows. A current space must be set, since the pictures
 * and the requests both read it through RequireSpace.
 */
#include "partners/contests/PartnerContestPanel.h"

#include "partners/spaces/PartnerHomePanel.h"
#include "rewards/boosts/BoostManager.h"
#include "shell/Screens.h"

void PartnerContestPanel::OnShow(const Datas& datas, Callback callback) {
    FollowSpace();
    header->FollowUser();
    // Reads the stamps at once for a signed-in user; the subscription below reads them again at
    // each user update.
    if (const User* user = Config().SignedInUser()) BoostManager::Instance()->ReadStamps(*user);
    Socket().OnUserUpdate.Subscribe(this,
                                    [](const User& user) { BoostManager::Instance()->ReadStamps(user); });
    backgroundImage->ReplaceSprite(Config().RequireSpace().GetSpriteImageSync());
    logoImage->ReplaceSprite(Config().RequireSpace().GetSpriteLogoAsync());
    PagedPanel::OnShow(datas, callback);
}

void PartnerContestPanel::ShowHomeContests() {
    Gui().ShowPanel<PartnerHomePanel>();
    Gui().Get<PartnerHomePanel>()->OnContestCloseup();
}

PagedPanel::Request PartnerContestPanel::RequestFor(const Pager::Page& page) const {
    return {"getpartnercontests",
            {{"skip", page.skip},
             {"limit", page.limit},
             {"namespace", Config().RequireSpace().id},
             {"appUUID", Config().appUUID}}};
}

void PartnerContestPanel::AddRows(const Json& reply) {
    for (const auto& contest : ArrayField<PartnerContest>(reply, "contests"))
        container->Add(contest, rowTemplate, false);
}
