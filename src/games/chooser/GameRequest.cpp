/*
 * Sends a request to start a game behind a busy notice, and passes the reply to onGranted only
 * when it is a success and does not say that the user is signed out.
 */
#include "games/chooser/GameRequest.h"

#include "accounts/signin/ConnexionPanel.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

void RequestGame(const QString& request, const Json& body, QObject* owner,
                 std::function<void(const Json&)> onGranted) {
    Busy().Show("Chargement en cours...");
    Http().SendHTTPRequestAsJSON(
        request, body, owner,
        [onGranted](const HTTPResponse& response) {
            Busy().Hide();
            const Json reply = response.AsJson();
            const auto result = RequestResult<None>::From(reply);
            // Being signed out is told by this exact message alone, and outranks a reply that
            // reports success.
            const bool isSignedOut = result.message == "Vous n'êtes pas connectés";
            if (result.success && !isSignedOut) return onGranted(reply);
            Toast::Show(result.message);
            if (isSignedOut) Gui().ShowPanel<ConnexionPanel>();
        },
        Settlement::CannotTell(GameStartUnknown));
}
