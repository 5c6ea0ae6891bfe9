/*
 * Shows a strip of league tiles above a ranking loaded in pages. OnShow prepares the tiles and
 * selects the general one; a click selects another and refreshes the list. Requests take the
 * league from `currentLeague`, so Select must run before Refresh.
 */
#include "accounts/ranking/LeaderboardPanel.h"

#include "accounts/ranking/Leaderboard.h"
#include "shell/Screens.h"

void LeaderboardPanel::OnShow(const Datas&, Callback callback) {
    const auto& leagues = Config().leagues;
    // Building the tiles costs more than filling them, so they are kept from one showing to the next.
    if (leagueContainer->ChildCount() != 1 + std::ssize(leagues)) {
        // Three leagues need four tiles, the first being the general one. A changed number
        // rebuilds the strip; otherwise the tiles are only filled again.
        leagueContainer->DestroyChildren();
        for (size_t count = 0; count <= leagues.size(); ++count)
            leagueContainer->Spawn<Button>(leagueTemplate);
    }
    const auto tiles = leagueContainer->Children();
    // This League is given no id, and the empty id selects the ranking of all users.
    FillTile(qobject_cast<Button*>(tiles[0]), {.name = "General", .color = "#AAD9C7"}, true);
    for (size_t index = 0; index < leagues.size(); ++index)
        FillTile(qobject_cast<Button*>(tiles[1 + index]), leagues[index], false);
    Refresh(callback);
}

void LeaderboardPanel::FillTile(Button* tile, const League& league, bool selected) {
    auto* highlight = tile->Find<Graphic>("AnimatedImage");
    tile->SetText(league.name);
    tile->Find<Label>("NameText")->SetText(league.name);
    for (Graphic* tinted : {highlight, tile->Find<Graphic>("ColorImage")})
        tinted->SetColor(ParseHtmlColor(league.color));
    // The general tile has no league picture to load and keeps the one of its template.
    if (!league.id.isEmpty()) tile->Find<Image>("MonkeyImage")->ReplaceSprite(league.GetSpriteMonkeyAsync());

    if (selected) Select(league.id, highlight);
    // The id is captured by copy, because `league` may refer to the temporary made for the general
    // tile.
    tile->OnClick([this, id = league.id, highlight] {
        Select(id, highlight);
        Refresh();
    });
}

void LeaderboardPanel::Select(const QString& league, SceneObject* highlight) {
    currentLeague = league;
    // The pointer turns null when its tile is destroyed, so a rebuilt strip is not touched through
    // it. Hiding comes before showing, so a second click on the same tile leaves it highlighted.
    if (currentAnimatedImage) currentAnimatedImage->SetActive(false);
    currentAnimatedImage = highlight;
    highlight->SetActive(true);
}

PagedPanel::Request LeaderboardPanel::RequestFor(const Pager::Page& page) const {
    return {"getleaderboard", {{"league", currentLeague}, {"skip", page.skip}, {"limit", page.limit}}};
}

void LeaderboardPanel::AddRows(const Json& reply) {
    for (const Leaderboard& ranked : ArrayField<Leaderboard>(reply, "leaderboards"))
        container->Add(ranked, rowTemplate);
}
