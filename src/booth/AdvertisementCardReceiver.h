#pragma once
// Takes an advertisement card handed to the entrant, once per entrant; the visit implements it.

#include "engine/object/Component.h"

namespace vk {

class GameObject;

class AdvertisementCardReceiver : public Component {
public:
    // `item` is the card's counter form.
    virtual void Receive(GameObject* item) = 0;
};

}  // namespace vk
