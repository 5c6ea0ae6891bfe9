#include "rewards/lootbox/Lootbox.h"

#include "shell/Screens.h"

const Lootbox* Lootbox::Get(const QString& id) {
    return ArrayUtil::FindById(Config().lootboxes, id);
}

void Lootbox::Claim(QObject* owner, std::function<void(bool)> done) const {
    Busy().Show("Chargement en cours...");
    Http().SendHTTPRequestAsJSON("get-lootbox", {{"id", id}, {"appUUID", Config().appUUID}}, owner,
                                 [done](const HTTPResponse& response) {
                                     Busy().Hide();
                                     const auto result = RequestResult<None>::From(response.AsJson());
                                     if (!result.success) Toast::Show(result.message);
                                     done(result.success);
                                 });
}
