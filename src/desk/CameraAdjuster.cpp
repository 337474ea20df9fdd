/*
 * Measures the camera's view in world units, shifts it to start at a given world x, and places or
 * stretches desk objects from those numbers. The desk objects read the measurements once, as they
 * are enabled, so a later change of the view reaches them only when the adjuster and then they are
 * enabled again.
 */
#include "desk/CameraAdjuster.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

VK_TYPE(CameraAdjuster, Component, booth_pad_x, _wallBgSpriteRenderer, Camera);
VK_TYPE(RightDeskCenterAdjuster, Component, HasResponsiveWidth);
VK_TYPE(RightDeskRightAdjuster, Component, _padValue);
VK_TYPE(ScaleAdjuster, Component, _decreeseValue);

Vector2 MeasureView(const Camera& camera) {
    Vector3 low = camera.ScreenToWorldPoint({0, 0, 10});
    Vector3 high = camera.ScreenToWorldPoint(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 10});
    return {high.x - low.x, high.y - low.y};
}

void CameraAdjuster::OnEnable() {
    if (!Camera) {
        Log::Error("[Desk] {} has no camera to measure", DebugName());
        return;
    }
    Vector2 view = MeasureView(*Camera);
    W = view.x;
    H = view.y;
    Vector3 p = transform().position();
    // The view's centre lies half a width right of its left edge: an edge at 2 and a width of 20
    // give x = 12.
    transform().SetPosition({PadX() + W / 2, p.y, p.z});
}

float CameraAdjuster::GetLeftSideWidth() const {
    // Without a wall picture the desk side takes the whole view.
    if (!_wallBgSpriteRenderer) return 0;
    Bounds b = _wallBgSpriteRenderer->bounds();
    return b.max().x - b.min().x;
}

float CameraAdjuster::GetRightSideCenterX() const {
    float left = GetLeftSideWidth();
    // With the edge at 1, a view of 20 and a wall of 8, the desk is 12 wide and its centre is 1 +
    // 8 + 6 = 15.
    return PadX() + left + (W - left) / 2;
}

float CameraAdjuster::GetRightSideRightX() const {
    return PadX() + W;
}

namespace {
CameraAdjuster* Geometry(const Component& who) {
    // On null the callers leave their object as it is.
    CameraAdjuster* adjuster = CameraAdjuster::GetInstance();
    if (!adjuster) Log::Error("[Desk] {} finds no camera adjuster in the scene", who.DebugName());
    return adjuster;
}

void SetWorldX(Transform& t, float x) {
    Vector3 p = t.position();
    t.SetPosition({x, p.y, p.z});
}
}  // namespace

void RightDeskCenterAdjuster::OnEnable() {
    if (CameraAdjuster* g = Geometry(*this)) SetWorldX(transform(), g->GetRightSideCenterX());
}

void RightDeskRightAdjuster::OnEnable() {
    if (CameraAdjuster* g = Geometry(*this)) SetWorldX(transform(), g->GetRightSideRightX() - _padValue);
}

void ScaleAdjuster::OnEnable() {
    if (CameraAdjuster* g = Geometry(*this)) {
        Vector3 s = transform().localScale();
        // The scale equals a world width only for an object one unit wide under an unscaled
        // parent.
        transform().SetLocalScale({g->GetRightSideWidth() - _decreeseValue, s.y, s.z});
    }
}

}  // namespace vk
