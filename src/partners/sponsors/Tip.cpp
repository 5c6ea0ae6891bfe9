/*
 * Picks a random tip, or a fixed loading text with an empty id when there are none, and fills
 * quote cards through label paths that must match the template.
 */
#include "partners/sponsors/Tip.h"

#include "platform/widgets/Label.h"
#include "shell/config/Configuration.h"
#include "shell/util/Utilities.h"

Tip Tip::GetRandom() {
    const auto& tips = Config().tips;
    return tips.empty() ? Tip{{}, "Chargement du contenu..."} : tips[ArrayUtil::getRandomIndexFromList(tips)];
}

void Quote::SpawnInParent(SceneObject* parent, QQmlComponent* cardTemplate) const {
    const SceneObject* card = parent->Spawn(cardTemplate);
    card->Find<Label>("Panel/Quote")->SetText(quote);
    card->Find<Label>("Panel/Auteur")->SetText(auteur);
}
