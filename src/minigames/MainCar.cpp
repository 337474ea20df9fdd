/*
 * Obstacles are matched by part of their name, the finish by object identity; the name test comes
 * first and decides when both would fit.
 */
#include "minigames/MainCar.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "minigames/RacingGameManger.h"

namespace vk {

VK_TYPE(MainCar, Component, racingGameManger, winLine);

void MainCar::OnTriggerEnter2D(Collider2D& other) {
    RacingGameManger* game = racingGameManger.Get();
    if (!game) return;
    if (other.gameObject().name().find("block_dark") != std::string::npos)
        game->GameOver();
    else if (&other.gameObject() == winLine.Get())
        game->Win();
}

}  // namespace vk
