#pragma once
// An orthographic camera looking along its forward axis (+z with no rotation). It shows orthographicSize
// world units from the centre to the top edge and aspect times that to the side. Screen points are pixels
// from the bottom-left corner of the game's drawing area; their z is the distance along the forward axis.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PostEffect.h"

namespace vk {

class Camera : public Component {
    VK_REFLECTABLE;

public:
    Camera() : Component(EngineRole::Camera) {}
    Camera(const Camera&) = default;

    // The first enabled camera tagged "MainCamera" in the loaded scenes; null when there is none.
    static Camera* main();
    // Every enabled camera, drawn in ascending depth (ties in scene order).
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Width over height; follows the screen unless set.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = -1; }
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void SetClipPlanes(float nearClip, float farClip);
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color backgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    // Clears to the background colour first; off for overlay cameras.
    bool clearsBackground() const { return _clear; }
    void SetClearsBackground(bool clear) { _clear = clear; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport points run 0..1 across the screen.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Starts on the near plane under the point and runs along the forward axis.
    Ray ScreenPointToRay(Vector2 screen) const;
    Vector3 forward() const;

    // World to clip space (x, y and z in -1..1 inside the view; z -1 on the near plane).
    Matrix4 viewProjectionMatrix() const;

    // Passes drawn over this camera's picture, before those of PostEffectSource components on its object.
    std::vector<PostEffect>& postEffects() { return _postEffects; }
    const std::vector<PostEffect>& postEffects() const { return _postEffects; }

private:
    float _orthographicSize = 5;
    float _aspect = -1;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    Color _background{0.12f, 0.13f, 0.12f, 1};
    bool _clear = true;
    std::uint32_t _cullingMask = ~0u;
    std::vector<PostEffect> _postEffects;
};

}  // namespace vk
