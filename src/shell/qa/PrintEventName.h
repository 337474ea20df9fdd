#pragma once
// A testers' component: logs, once when it starts, the names under which the virus chapter's day results are
// reported, so analysts can copy them into their dashboards.

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class PrintEventName : public Component {
    VK_REFLECTABLE;

public:
    // The banner line, then the thirteen names of each of the ten days, one per line.
    static std::string EventNamesText();

protected:
    void Start() override;
};

}  // namespace vk
