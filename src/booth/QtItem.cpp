/*
 * Turns a mouse press into a choice between paired markers. Update converts the pointer to a world
 * point through the camera taken in OnEnable, AreaAt finds the listed area there, and Choose
 * switches the markers. The two arrays run in parallel: an area and its marker share an index, so
 * reordering one means reordering the other.
 */
#include "booth/QtItem.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(QtItem, Component, _collider2dArray, _circleArray);

void QtItem::OnEnable() {
    camera_for_raycasting.Reset(Camera::main());
    // A mismatch is only logged and the component keeps running, which is why Choose checks both
    // indices against the marker list itself.
    if (_collider2dArray.size() != _circleArray.size() || _collider2dArray.size() % 2 != 0)
        Log::Error("The quick choice '{}' needs as many markers as areas, in pairs ({} areas, {} markers)",
                   gameObject().name(), _collider2dArray.size(), _circleArray.size());
}

void QtItem::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    const Camera* camera = camera_for_raycasting.Get();
    if (!camera) return;
    const Vector3 world = camera->ScreenToWorldPoint(Input::mousePosition());
    const int index = AreaAt({world.x, world.y});
    if (index >= 0) Choose(index);
}

int QtItem::AreaAt(Vector2 worldPoint) const {
    // Nearest the camera first: the first listed area among them is the one tapped.
    for (const Collider2D* hit : Physics2D::OverlapPointAll(worldPoint))
        for (std::size_t i = 0; i < _collider2dArray.size(); ++i)
            if (const Collider2D* area = _collider2dArray[i].Get();
                area && &area->gameObject() == &hit->gameObject())
                return static_cast<int>(i);
    return -1;
}

void QtItem::Choose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _circleArray.size()) return;
    GameObject* marker = _circleArray[static_cast<std::size_t>(index)].Get();
    if (!marker || marker->activeSelf()) return;
    // Pairs are an even index and the odd one after it: 3 gives 2, and 2 gives 3. With only three
    // markers, index 2 has no partner and just shows its own.
    const std::size_t partner = static_cast<std::size_t>(index % 2 == 1 ? index - 1 : index + 1);
    marker->SetActive(true);
    if (partner < _circleArray.size())
        if (GameObject* other = _circleArray[partner].Get()) other->SetActive(false);
}

}  // namespace vk
