#pragma once
// A notice for Persian players, shown when it is enabled in Persian outside the sea-border chapter (whose own
// texts make it unneeded); its button hides it.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Disclaimer : public Component {
    VK_REFLECTABLE;

public:
    void GotItBtnClicked();

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _root;
};

}  // namespace vk
