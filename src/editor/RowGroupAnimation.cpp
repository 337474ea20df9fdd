/*
 * Drives the heights of a group of objects from the sizes stored by Record, which must run while
 * the objects have their full height. Collapse and Expand are routines that scale those heights a
 * little each frame and hold the caller's flag true meanwhile. Every member is resolved again at
 * each use, because objects may go away between frames.
 */
#include "editor/RowGroupAnimation.h"

#include <algorithm>

#include "editor/SelectRow.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace vk::rows {

Group Record(const std::vector<Ref<GameObject>>& objects) {
    Group group;
    for (const Ref<GameObject>& obj : objects) {
        GameObject* go = obj.Get();
        if (!go) continue;
        RectTransform& rect = EnsureRectTransform(*go);
        group.push_back({obj, Ref<RectTransform>(&rect), rect.rect().height});
    }
    return group;
}

void SetHeights(const Group& group, float factor) {
    for (const Member& m : group)
        if (RectTransform* rect = m.Rect.Get())
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, m.Height * factor);
}

void SetActive(const Group& group, bool active) {
    for (const Member& m : group)
        if (GameObject* go = m.Obj.Get()) go->SetActive(active);
}

void RebuildFirst(const Group& group) {
    if (group.empty()) return;
    if (RectTransform* rect = group.front().Rect.Get()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

Routine Collapse(Group group, bool isCalledAgain, bool& animIsPlaying) {
    // A repeated call skips the animation and leaves heights and flag untouched.
    if (isCalledAgain) {
        SetActive(group, false);
        co_return;
    }
    animIsPlaying = true;
    for (float t = 0; t < ExpandingAnimTime; t += Time::DeltaTime()) {
        SetHeights(group, 1 - std::clamp(t / ExpandingAnimTime, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The loop ends once t reaches the limit, so its last factor is usually above 0; this sets the
    // exact end height.
    SetHeights(group, 0);
    animIsPlaying = false;
    SetActive(group, false);
}

Routine Expand(Group group, bool& animIsPlaying) {
    auto setWidthScale = [&](float x) {
        for (const Member& m : group)
            if (RectTransform* rect = m.Rect.Get()) {
                Vector3 scale = rect->transform().localScale();
                scale.x = x;
                rect->transform().SetLocalScale(scale);
            }
    };
    SetActive(group, true);
    // Zero width keeps the rows out of sight for the two frames in which they are active but not
    // yet laid out.
    setWidthScale(0);
    co_await NextFrame();
    SetHeights(group, 0);
    co_await NextFrame();
    // Runs after SetActive, since OnValueChanged does nothing on an inactive row; true makes a
    // nested collapse hide at once instead of animating.
    for (const Member& m : group)
        if (GameObject* go = m.Obj.Get())
            if (SelectRow* nested = go->GetComponent<SelectRow>()) nested->OnValueChanged(true);
    setWidthScale(1);
    animIsPlaying = true;
    for (float t = 0; t < ExpandingAnimTime; t += Time::DeltaTime()) {
        SetHeights(group, std::clamp(t / ExpandingAnimTime, 0.0f, 1.0f));
        co_await NextFrame();
    }
    SetHeights(group, 1);
    animIsPlaying = false;
    if (!group.empty()) {
        co_await WaitEndOfFrame();
        RebuildFirst(group);
    }
}

}  // namespace vk::rows
