#pragma once
// The console game's car: a dark block it touches ends the race, the finish line wins it.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RacingGameManger;

class MainCar : public Component, public TriggerListener2D {
    VK_REFLECTABLE;

public:
    MainCar() = default;
    MainCar(const MainCar&) = default;

    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Ref<RacingGameManger> racingGameManger;
    Ref<GameObject> winLine;
};

}  // namespace vk
