#pragma once
// The payload of the entrant-exited channel.

#include <memory>

#include "booth/BaseEntrantController.h"
#include "booth/Entrant.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct EntrantExitedEventData {
    Ref<GameObject> EntrantObj;
    std::shared_ptr<Entrant> EntrantData;
    Ref<::vk::BaseEntrantController> BaseEntrantController;
};

}  // namespace vk
