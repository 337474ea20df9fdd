#pragma once
// A testers' button: the platform sign-in on demand.

#include "engine/object/Component.h"

namespace vk {

class TestModeBtnController : public Component {
public:
    void LoginPlatformBtnClicked();
};

}  // namespace vk
