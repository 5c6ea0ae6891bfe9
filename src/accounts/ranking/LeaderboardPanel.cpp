#include "accounts/ranking/LeaderboardPanel.h"

#include "accounts/ranking/Leaderboard.h"
#include "shell/Screens.h"

void LeaderboardPanel::OnShow(const Datas&, Callback callback) {
    leagueContainer->DestroyChildren();
    SpawnLeague({.name = "General", .color = "#AAD9C7"}, true);
    for (const League& league : Config().leagues) SpawnLeague(league, false);
    Refresh(callback);
}

void LeaderboardPanel::SpawnLeague(const League& league, bool selected) {
    auto* tile = leagueContainer->Spawn<Button>(leagueTemplate);
    auto* highlight = tile->Find<Graphic>("AnimatedImage");
    tile->SetText(league.name);
    tile->Find<Label>("NameText")->SetText(league.name);
    for (Graphic* tinted : {highlight, tile->Find<Graphic>("ColorImage")})
        tinted->SetColor(ParseHtmlColor(league.color));
    if (!league.id.isEmpty()) tile->Find<Image>("MonkeyImage")->SetSprite(league.GetSpriteMonkeyAsync());

    if (selected) Select(league.id, highlight);
    tile->OnClick([this, id = league.id, highlight] {
        Select(id, highlight);
        Refresh();
    });
}

void LeaderboardPanel::Select(const QString& league, SceneObject* highlight) {
    currentLeague = league;
    if (currentAnimatedImage) currentAnimatedImage->SetActive(false);
    currentAnimatedImage = highlight;
    highlight->SetActive(true);
}

PagedPanel::Request LeaderboardPanel::RequestFor(const Pager::Page& page) const {
    return {"getleaderboard", {{"league", currentLeague}, {"skip", page.skip}, {"limit", page.limit}}};
}

void LeaderboardPanel::AddRows(const Json& reply) {
    for (const Leaderboard& ranked : ArrayField<Leaderboard>(reply, "leaderboards"))
        ranked.SpawnInParent(container, rowTemplate);
}
