#pragma once
// Development scene probe of text widths: it waits two seconds of game time and ends, changing nothing.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Test_TextWidth : public Component {
    VK_REFLECTABLE;

public:
    bool Finished() const { return _finished; }

protected:
    void Start() override;

private:
    Routine IEWait();
    bool _finished = false;
};

}  // namespace vk
