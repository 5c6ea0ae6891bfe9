/*
 * Claims a calendar box from the server and tells the caller how it went. A normal reply passes
 * either outcome to `done`; when the reply is lost, a second request judges the claim, and `done`
 * is handed over only for the case where the box was opened.
 */
#include "rewards/lootbox/Lootbox.h"

#include "shell/Screens.h"
#include "shell/link/Settlement.h"

const Lootbox* Lootbox::Get(const QString& id) {
    return ArrayUtil::FindById(Config().lootboxes, id);
}

void Lootbox::Claim(QObject* owner, std::function<void(bool)> done) const {
    Busy().Show("Chargement en cours...");
    // Its reply lost, the server says whether this box is still due.
    const auto judge = [owner, id = id](const std::function<void(Verdict)>& rule) {
        Http().SendHTTPRequestAsJSON(
            "check-lootbox", {{"appUUID", Config().appUUID}}, owner,
            [rule, id](const HTTPResponse& response) {
                const Json reply = response.AsJson();
                const bool isDue = OptionalField<bool>(reply, "success");
                // No box due means that the claim went through. If one is due, the same id means
                // that this box is still unopened, while another id proves nothing about this one.
                if (!isDue) return rule(Verdict::Done);
                rule(OptionalField<QString>(reply, "id") == id ? Verdict::NotDone : Verdict::CannotTell);
            });
    };
    const auto settle = Settlement::Of(
        judge, {QStringLiteral("Votre coffre a bien été ouvert : vous avez gagné %1 bananes.").arg(bananas),
                "Votre coffre n'a pas été ouvert. Vous pouvez réessayer.",
                "Nous ne pouvons pas savoir si votre coffre a été ouvert. Votre solde est à jour.",
                [done] { done(true); }});
    Http().SendHTTPRequestAsJSON(
        "get-lootbox", {{"id", id}, {"appUUID", Config().appUUID}}, owner,
        [done](const HTTPResponse& response) {
            // The overlay goes before the reply is read, so that a reply that cannot be read does
            // not leave it up.
            Busy().Hide();
            const auto result = RequestResult<None>::From(response.AsJson());
            if (!result.success) Toast::Show(result.message);
            done(result.success);
        },
        settle);
}
