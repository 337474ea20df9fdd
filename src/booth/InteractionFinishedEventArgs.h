#pragma once
// What an interaction of the visit reports when it has finished: its own object and the verdict it decided
// (-1 when it decides none; only the paper check reports one).

#include "core/EventArgs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct InteractionFinishedEventArgs : EventArgs {
    Ref<GameObject> InteractionObject;
    int VerificationType = 0;
};

}  // namespace vk
