/*
 * Fills a player's card; the full form reuses the short one and adds both currencies.
 */
#include "games/duel/PlayerSummary.h"

#include "shell/Screens.h"

void PlayerSummary::Show(const User& user, const QString& line) {
    const League* league = League::Get(user.league);
    avatar->ReplaceSprite(Avatar::SpriteOf(user.avatar));
    // An unknown league gives an empty sprite, which also clears the rank of a player shown
    // before.
    rank->ReplaceSprite(league ? league->GetSpriteImageSync() : Sprite());
    nameText->SetText(user.username);
    points->SetText(line);
}

void PlayerSummary::ShowInFull(const User& user) {
    Show(user, AbbreviateNumber(user.points) + " PTS - LVL " + QString::number(user.level));
    ananas->SetText('X' + QString::number(user.ananas));
    banana->SetText('X' + QString::number(user.bananas));
}
