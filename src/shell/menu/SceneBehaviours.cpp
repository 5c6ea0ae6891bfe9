/*
 * One object appears 20 seconds after it awakes; the other follows the token.
 */
#include "shell/menu/SceneBehaviours.h"

#include "shell/config/Configuration.h"

void DelayedButtonHandler::Awake() {
    SetActive(false);
    After(20s, [this] { deleteMe(); });
}

void UserActivationButton::ShowButton() {
    SetActive(Config().HasToken());
}
