/*
 * Draws one ranked user as a row and hands the same facts to RowItem as a list of texts.
 */
#include "accounts/ranking/Leaderboard.h"

#include "platform/widgets/HeardText.h"
#include "platform/widgets/RowItem.h"
#include "shell/Screens.h"

void Leaderboard::SpawnInParent(SceneObject* parent, QQmlComponent* rowTemplate) const {
    const SceneObject* row = parent->Spawn(rowTemplate);
    // Null for a league that is not in the catalogue. The rank badge then keeps the template's
    // colour and text, and the told league is empty.
    const League* known = League::Get(league);
    RowItem::Tell(row, {QString::number(order), username, known ? known->name : QString(),
                        HeardText::Count(points, "point")});
    if (known) {
        row->Find<Graphic>("Rank")->SetColor(ParseHtmlColor(known->color));
        row->Find<Label>("Rank/RankText")->SetText(known->name);
    }
    row->Find<Image>("Rank/Avatar")->SetSprite(Avatar::SpriteOf(avatarUser));
    row->Find<Label>("PseudoImage/Pseudo")->SetText(username);
    // Abbreviated for the narrow column, whereas RowItem above gets its text from the full number.
    row->Find<Label>("PointsImage/Points")->SetText(AbbreviateNumber(points) + " PTS");
    row->Find<Label>("PositionImage/Position")->SetNumber(order);
}
