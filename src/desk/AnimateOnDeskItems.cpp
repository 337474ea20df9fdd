/*
 * Both sweeps follow one pattern: VisibleForm picks the object to move for each item, its tween
 * gets a delay that grows with its place in the list, and FinishLater schedules a single callback
 * for the end. The functions only start tweens and return at once, so the caller should remove the
 * items in finishAction and not straight after the call.
 */
#include "desk/AnimateOnDeskItems.h"

#include "core/SoundObject.h"
#include "desk/DragManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {

constexpr float kStagger = 0.1f;
constexpr float kFlight = 0.5f;
constexpr float kAfterLast = 0.75f;

// Timed by the item count, not by the tweens themselves. With 5 items the last starts at 0.4 s and
// lands at 0.9 s, and the action runs at 0.5 + 0.75 = 1.25 s. An empty list still gets its action,
// after 0.75 s.
void FinishLater(size_t count, std::function<void()> finishAction) {
    if (!finishAction) return;
    Tweens::Sequence()
        .AppendInterval(kStagger * static_cast<float>(count) + kAfterLast)
        .AppendCallback(std::move(finishAction));
}

}  // namespace

// The counter form counts as parked within 0.01 units of the invisible point (1e-4 is the squared
// distance). Without a drag manager or that point, the counter form is taken whenever it exists.
// The result is null when the chosen form is missing.
GameObject* AnimateOnDeskItems::VisibleForm(const ItemGroupData& item) {
    const DragManager* drag = DragManager::GetInstance();
    const Transform* parked = drag ? drag->InvisiblePoint() : nullptr;
    if (item.SmallItemObj && parked) {
        // In the plane only: the depth stacks give parked forms their own depths.
        Vector3 d = item.SmallItemObj->transform().position() - parked->position();
        if (d.x * d.x + d.y * d.y < 1e-4f) return item.ItemObj.Get();
    }
    return item.SmallItemObj ? item.SmallItemObj.Get() : item.ItemObj.Get();
}

void AnimateOnDeskItems::AnimateOnDeskItemsTouiElemnt(const std::vector<ItemGroupData>& onDeskItems,
                                                      RectTransform* _uiElemntRT, Canvas* /*_uiCanvas*/,
                                                      SoundObject* soundObject,
                                                      std::function<void()> finishAction) {
    // The canvases lay out in screen pixels in both render modes, so the element's position is its screen
    // point; the booth camera carries it into the world.
    Vector3 target;
    Camera* camera = Camera::main();
    if (_uiElemntRT && camera) {
        Vector3 screen = _uiElemntRT->transform().position();
        target = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    // The landing callbacks run after this function has returned, so each keeps its own reference
    // and tests it before playing.
    Ref<SoundObject> sound(soundObject);
    for (size_t i = 0; i < onDeskItems.size(); ++i) {
        GameObject* form = VisibleForm(onDeskItems[i]);
        if (!form) continue;
        Transform& t = form->transform();
        // The delay follows the list index, so an item without a form still uses up its 0.1 s
        // slot.
        float delay = kStagger * static_cast<float>(i);
        // Only x and y come from the target; each form keeps its own depth during the flight.
        Tweens::Move(t, {target.x, target.y, t.position().z}, kFlight)
            .SetEase(Ease::OutCubic)
            .SetDelay(delay)
            .OnComplete([sound] {
                if (sound) sound->Play();
            });
        // Same length, ease and delay as the move, so the form reaches zero size just as it
        // arrives. The scale is not restored here.
        Tweens::Scale(t, Vector3{0, 0, 0}, kFlight).SetEase(Ease::OutCubic).SetDelay(delay);
    }
    FinishLater(onDeskItems.size(), std::move(finishAction));
}

void AnimateOnDeskItems::HideDwonOnDeskItems(const std::vector<ItemGroupData>& onDeskItems,
                                             std::function<void()> finishAction) {
    for (size_t i = 0; i < onDeskItems.size(); ++i) {
        GameObject* form = VisibleForm(onDeskItems[i]);
        if (!form) continue;
        Transform& t = form->transform();
        // The end height is fixed now, before the delay: a form at y = 2 goes to -13.
        Tweens::MoveY(t, t.position().y - 15, kFlight)
            .SetEase(Ease::OutCubic)
            .SetDelay(kStagger * static_cast<float>(i));
    }
    FinishLater(onDeskItems.size(), std::move(finishAction));
}

}  // namespace vk
