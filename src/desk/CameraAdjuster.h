#pragma once
// The booth screen's geometry in world units (scene singleton). The view's bottom edge is world y 0 and a
// point marks the world x of its left edge; the counter side is as wide as the booth wall picture, the desk
// side takes the rest. When enabled it measures the view and moves its own object (the camera's, or a parent
// of it) so that the view's left edge lands on that point. It must be enabled before anyone reads it.

#include "core/BaseSingleton.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class CameraAdjuster : public BaseSingleton<CameraAdjuster> {
    VK_REFLECTABLE;

public:
    CameraAdjuster() = default;
    CameraAdjuster(const CameraAdjuster&) = default;

    float GetCameraWidth() const { return W; }
    float GetCameraHeight() const { return H; }
    // The counter side's width: the wall picture's world width.
    float GetLeftSideWidth() const;
    float GetRightSideWidth() const { return W - GetLeftSideWidth(); }
    float GetRightSideCenterX() const;
    // The view's right edge.
    float GetRightSideRightX() const;

    Ref<Transform> booth_pad_x;
    Ref<SpriteRenderer> _wallBgSpriteRenderer;
    Ref<::vk::Camera> Camera;
    float W = 0;
    float H = 0;

protected:
    void OnEnable() override;

private:
    float PadX() const { return booth_pad_x ? booth_pad_x->position().x : 0.f; }
};

// The view's size in world units through a camera, measured between the screen's corners at depth 10.
Vector2 MeasureView(const Camera& camera);

// Puts its object at the centre of the desk side (x only).
class RightDeskCenterAdjuster : public Component {
    VK_REFLECTABLE;

public:
    RightDeskCenterAdjuster() = default;
    RightDeskCenterAdjuster(const RightDeskCenterAdjuster&) = default;

    bool HasResponsiveWidth =
        false;  // kept for the designer; the desk is always as wide as the screen leaves

protected:
    void OnEnable() override;
};

// Puts its object `_padValue` left of the view's right edge (x only).
class RightDeskRightAdjuster : public Component {
    VK_REFLECTABLE;

public:
    RightDeskRightAdjuster() = default;
    RightDeskRightAdjuster(const RightDeskRightAdjuster&) = default;

protected:
    void OnEnable() override;

private:
    float _padValue = 0;
};

// Stretches its object across the desk side: local x scale = desk width - `_decreeseValue`.
class ScaleAdjuster : public Component {
    VK_REFLECTABLE;

public:
    ScaleAdjuster() = default;
    ScaleAdjuster(const ScaleAdjuster&) = default;

protected:
    void OnEnable() override;

private:
    float _decreeseValue = 0;
};

}  // namespace vk
