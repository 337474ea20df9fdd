#pragma once
// A testers' button: the next day at once (the next-day channel with no ending); its listeners do the rest.

#include "booth/BoothEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class TempSleepBtn : public Component {
    VK_REFLECTABLE;

public:
    void OnSleepBtnClicked();

private:
    Ref<NextDayGameEvent> _nextDayEvent;
};

}  // namespace vk
