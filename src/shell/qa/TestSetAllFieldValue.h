#pragma once
// A testers' component: two seconds after it is enabled, gives an entrant creator every value of a random
// creator, so a test scene's fixed entrant turns into a random one without editing the data.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/EntrantCreator.h"

namespace vk {

class TestSetAllFieldValue : public Component {
    VK_REFLECTABLE;

public:
    static constexpr float Delay = 2.0f;
    Ref<EntrantCreator> _entrantCreator;
    Ref<EntrantCreator> _randomEntrantCreator;

protected:
    void OnEnable() override;

private:
    Routine ResetAfterDelay();
};

}  // namespace vk
