/*
 * Starts the activities of a partner space. Trivia, video and the ball game send the same body
 * through RequestGame, each with its own request name and its own handler for a granted reply. The
 * duel sends no request here and only leads to its lobby.
 */
#include "games/chooser/GamemodeModal.h"

#include "games/chooser/GameRequest.h"
#include "games/chooser/GameScene.h"
#include "games/trivia/TriviaPanel.h"
#include "games/video/VideoPanel.h"
#include "shell/Screens.h"

namespace {

Json SpaceAndUser() {
    return {{"namespace", Config().RequireSpace().id}, {"appUUID", Config().appUUID}};
}

}  // namespace

void GamemodeModal::OnShow(const Datas&, Callback callback) {
    // Any scene name but football offers basket, so exactly one of the two is active.
    const bool isFootball = Config().RequireSpace().sceneAR == "ar_football";
    foot->SetActive(isFootball);
    basket->SetActive(!isFootball);
    callback();
}

void GamemodeModal::OnTrivia() {
    RequestGame("trivia-request", SpaceAndUser(), this, TriviaPanel::ShowQuestionOf);
}

void GamemodeModal::OnVideo() {
    RequestGame("request-regie", SpaceAndUser(), this, [](const Json& reply) {
        Gui().ShowPanel<VideoPanel>(Field<QString>(reply, "tokennormal"), Field<QString>(reply, "tokenfull"),
                                    Field<QString>(reply, "tokeninteractive"),
                                    Field<Campaign>(reply, "campaign"));
    });
}

void GamemodeModal::onDuelStart() {
    Busy().Hide();
    if (Config().HasToken()) Close();
    Gui().OpenSignedIn("DuelModal");
}

void GamemodeModal::OnArGame() {
    RequestGame("request-ar", SpaceAndUser(), this, [this](const Json&) {
        // RequestGame has taken its overlay down by now, so the second request needs its own.
        // EnterFromReply hides it, whether the scene loads or not.
        Busy().Show("Chargement en cours...");
        const Json body{{"namespace", Config().RequireSpace().id}};
        Http().SendHTTPRequestAsJSON("request-ar-game", body, this, [](const HTTPResponse& response) {
            Namespace::RandomizeSponsorLogos();
            GameScene::EnterFromReply(response.AsJson());
        });
    });
}

void GamemodeModal::ShowLoader() {
    Close();
    Busy().Show("Preparing game...");
}
