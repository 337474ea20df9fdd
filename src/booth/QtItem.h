#pragma once
// A quick choice on screen: touch areas in pairs (0, 1), (2, 3) ..., each with its marker. Tapping an area
// shows its marker and hides its partner's; tapping a shown one changes nothing. The tapped area is the
// topmost area of the list under the pointer.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"

namespace vk {

class QtItem : public Component {
    VK_REFLECTABLE;

public:
    QtItem() = default;
    QtItem(const QtItem&) = default;

    // The index of the listed area at that world point (the topmost one), or -1.
    int AreaAt(Vector2 worldPoint) const;
    // The tap on area `index`: its marker shows, its partner's hides.
    void Choose(int index);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Ref<Collider2D>> _collider2dArray;
    std::vector<Ref<GameObject>> _circleArray;

    RunTime<Ref<Camera>> camera_for_raycasting;
};

}  // namespace vk
