/*
 * Writes the user's statistics into labels that are looked up by name. Refresh fills nearly all of
 * them at once from the current user, then asks the server for the products and writes their
 * number when the reply comes.
 */
#include "accounts/profile/StatisticsLines.h"

#include "shell/Screens.h"

namespace {
const QString Gold = QStringLiteral("<#FFD700>");
}

void StatisticsLines::Refresh(Action onComplete) {
    const User& user = Config().RequireUser();
    // Null for a league that is not in the catalogue; the line then shows the raw league id.
    const League* league = League::Get(user.league);
    Write("ExperiencePoints", "Points d'experiences - " + Gold + " Niveau " + QString::number(user.level) +
                                  '\n' + QString::number(user.totalpoints));
    Write("LeaguePoints", "Points de ligue - " + Gold + (league ? league->name : user.league) + '\n' +
                              QString::number(user.points));
    WriteCount("TotalBananas", "Total de bananes gagnées", user.totalBananas);
    WriteCount("BonnesReponsesTrivia", "Bonnes réponses Trivia", user.triviaGood);
    WriteCount("MauvaisesReponsesTrivia", "Mauvaises réponses Trivia", user.triviaBad);
    WriteCount("ButsMarques", "Buts marqués", user.butGood);
    WriteCount("PaniersMarques", "Paniers marqués", user.panierGood);
    WriteCount("PublicitesVisionnees", "Publicités visionnées", user.watchedPub);

    Http().SendHTTPRequestAsJSON(
        "getuserproducts", {{"appUUID", Config().appUUID}}, this,
        [this, onComplete](const HTTPResponse& response) {
            const Json products = JSONObjectExtensions::Unwrapped(FieldOf(response.AsJson(), "products"));
            // The throw leaves the line of bought products as it was, and `onComplete` does not
            // run.
            if (!products.is_array()) throw Failure("réponse inattendue");
            WriteCount("ArticlesAchetes", "Articles achetés", std::ssize(products));
            if (onComplete) onComplete();
        });
}

void StatisticsLines::Write(const char* name, const QString& text) const {
    // A name without a label is skipped, which lets a layout leave lines out.
    if (auto* line = findChild<Label*>(name)) line->SetText(text);
}

void StatisticsLines::WriteCount(const char* name, const QString& title, qsizetype count) const {
    // The number goes on its own line behind the colour tag: 12 goals give "Buts marqués", a line
    // break, then "<#FFD700>12".
    Write(name, title + " \n" + Gold + QString::number(count));
}
