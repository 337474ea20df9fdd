#pragma once
// The reference book's "new" icon, on the side of the page the current language reads from.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RefBookNotifeIcon : public Component {
    VK_REFLECTABLE;

public:
    RefBookNotifeIcon() = default;
    RefBookNotifeIcon(const RefBookNotifeIcon&) = default;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _rtlIcon;
    Ref<GameObject> _ltrIcon;
    float _localRtlPadX = 0;
    float _localLtrPadX = 0;
};

}  // namespace vk
