#pragma once

#include "platform/json/Json.h"

/// The way from the interface into a ball game's scene and back.
namespace GameScene {

inline constexpr auto Basket = "ar_basket", Football = "ar_football", Main = "main";

/// Loads the "scene" of a successful reply and switches the interface off; tells whether it did.
/// A refusal, or a scene that is no game, gives a toast and leaves the interface as it is.
bool EnterFromReply(const Json& reply);
/// Unloads the game and switches the interface on again.
void Leave();

}  // namespace GameScene
