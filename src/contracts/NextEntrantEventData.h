#pragma once
// The payload of the next-entrant channel: the entrant just built.

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "papers/Entrant.h"

namespace vk {

class BaseEntrantController;

struct NextEntrantEventData {
    Ref<GameObject> EntrantObj;
    std::shared_ptr<Entrant> EntrantData;
    Ref<::vk::BaseEntrantController> BaseEntrantController;
};

}  // namespace vk
