#pragma once
// Takes an advertisement card handed to the entrant, once per entrant: the card leaves the desk and the
// received-card channel tells the card's task. A second card stays on the desk.

#include "booth/BoothEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class GameObject;

class AdvertisementCardReceiver : public Component {
    VK_REFLECTABLE;

public:
    AdvertisementCardReceiver() = default;
    AdvertisementCardReceiver(const AdvertisementCardReceiver&) = default;

    // `item` is the card's counter form.
    virtual void Receive(GameObject* item);
    bool HasAdvertisementCard() const { return _hasAdvertisementCard; }

private:
    Ref<EntrantReceivedAdvItemGameEvent> _entrantReceivedAdvItemEvent;
    bool _hasAdvertisementCard = false;
};

}  // namespace vk
