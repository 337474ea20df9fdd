#pragma once
// The payload of the next-entrant channel: the entrant just built.

#include <memory>

#include "booth/BaseEntrantController.h"
#include "booth/Entrant.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct NextEntrantEventData {
    Ref<GameObject> EntrantObj;
    std::shared_ptr<Entrant> EntrantData;
    Ref<::vk::BaseEntrantController> BaseEntrantController;
};

}  // namespace vk
