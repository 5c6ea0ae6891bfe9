/*
 * Turns the server's reply to a game request into a change of scene, and brings the player back
 * from it. The interface is off while a game's scene is loaded.
 */
#include "games/chooser/GameScene.h"

#include "shell/Screens.h"

bool GameScene::EnterFromReply(const Json& reply) {
    Busy().Hide();
    if (const auto result = RequestResult<None>::From(reply); !result.success) {
        Toast::Show(result.message);
        return false;
    }
    const auto scene = OptionalField<QString>(reply, "scene");
    const bool isGame = scene == Basket || scene == Football;
    if (!isGame || !Guard([&] { SceneManager::Current()->LoadScene(scene); })) {
        Toast::Show("Ce jeu n'est pas disponible pour le moment");
        return false;
    }
    // Comes last, so each path that shows a toast returns with the interface still on.
    Gui().SetActive(false);
    return true;
}

void GameScene::Leave() {
    SceneManager::Current()->LoadScene(Main);
    Gui().SetActive(true);
}
