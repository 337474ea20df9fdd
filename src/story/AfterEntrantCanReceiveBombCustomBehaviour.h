#pragma once
// The booth blown up: a few seconds after a particular entrant has entered, unless the player took the bomb
// from him (the condition), the bomb he carries goes off in the booth: the conversation stops, he is gone,
// blood covers the booth and the view shakes.

#include "booth/CustomBehaviour.h"
#include "core/SoundObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "papers/IBaseCondition.h"

namespace vk {

class AfterEntrantCanReceiveBombCustomBehaviour : public CustomBehaviour {
    VK_REFLECTABLE;

public:
    AfterEntrantCanReceiveBombCustomBehaviour() = default;
    AfterEntrantCanReceiveBombCustomBehaviour(const AfterEntrantCanReceiveBombCustomBehaviour&) = default;

    // Run by the entrant's controller when he has entered.
    void StartBehaviour() override;

    // How long after his entering the bomb goes off.
    static constexpr float Delay = 3;

private:
    Routine IEExplode();

    Ref<SoundObject> _bombSound;
    ResponseList<> _behaviourFinishedEvent;
    Ref<IBaseCondition> _receivedBombCondition;
};

}  // namespace vk
