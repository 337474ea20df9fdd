/*
 * Selects the enabled cameras in a repeatable order and converts points between world, viewport
 * and pixel space for an orthographic view. Both static lookups start from one scene-ordered list,
 * which is rebuilt on each call. Pixel conversions only scale the viewport ones, and these share
 * the half-height and half-width from which viewProjectionMatrix builds its scale, so a change to
 * one must be made in all to keep picking aligned with drawing.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

namespace {

// Scene order: the persistent scene first, then the others as loaded; objects as made; components as added.
struct SceneOrder {
    // Declaration order is the sort priority, because the defaulted comparison goes member by
    // member.
    std::size_t scene, slot, component;
    auto operator<=>(const SceneOrder&) const = default;
};

SceneOrder OrderOf(const Camera& c, const std::vector<Scene*>& scenes) {
    const GameObject& go = c.gameObject();
    // A scene absent from the list gets index scenes.size(), so its cameras sort last.
    std::size_t scene = std::find(scenes.begin(), scenes.end(), go.scene()) - scenes.begin();
    std::size_t component = 0;
    while (component < go.components().size() && go.components()[component].get() != &c) ++component;
    return {scene, go.sceneSlot(), component};
}

// The enabled cameras on active objects, in scene order.
std::vector<Camera*> EnabledCamerasInSceneOrder() {
    std::vector<Camera*> cams;
    // A camera awaiting destruction can still be in the engine's list, so it is skipped here, as
    // is one whose object is going.
    for (Component* c : Engine::Current().EnabledCameras())
        if (!c->IsDestroyRequested() && !c->gameObject().IsDestroyRequested())
            cams.push_back(static_cast<Camera*>(c));
    if (cams.size() > 1) {
        std::vector<Scene*> scenes = Engine::Current().Scenes().LoadedScenes();
        std::vector<std::pair<SceneOrder, Camera*>> ordered;
        for (Camera* c : cams) ordered.emplace_back(OrderOf(*c, scenes), c);
        // Compares keys only, so pointer values never influence the order.
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < cams.size(); ++i) cams[i] = ordered[i].second;
    }
    return cams;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : EnabledCamerasInSceneOrder())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto cams = EnabledCamerasInSceneOrder();
    // The stable sort keeps scene order among equal depths.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cams;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is rejected too; zero would make the conversions divide by
    // zero.
    if (!(size > 0)) {
        Log::Warning("Camera {}: orthographic size {} is not positive; kept {}", DebugName(), size,
                     _orthographicSize);
        return;
    }
    _orthographicSize = size;
}

float Camera::aspect() const {
    // Zero or any negative value, such as the default -1, means follow the screen.
    return _aspect > 0 ? _aspect : Screen::aspect();
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    // Equal planes are refused as well, since the projection divides by their difference.
    if (!(farClip > nearClip)) {
        Log::Warning("Camera {}: far clip {} must lie beyond near clip {}", DebugName(), farClip, nearClip);
        return;
    }
    _near = nearClip;
    _far = farClip;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::forward() const {
    return transform().rotation() * Vector3{0, 0, 1};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float h = _orthographicSize;
    float w = h * aspect();
    // With size 5 and aspect 2, viewport (1, 0.5, 3) becomes local (10, 0, 3): right edge, middle
    // height, 3 units ahead.
    Vector3 local{(vp.x * 2 - 1) * w, (vp.y * 2 - 1) * h, vp.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    float h = _orthographicSize;
    float w = h * aspect();
    return {(local.x / w + 1) * 0.5f, (local.y / h + 1) * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(
        {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
    return {ScreenToWorldPoint({s.x, s.y, _near}), forward()};
}

Matrix4 Camera::viewProjectionMatrix() const {
    // View: world into camera space (rotation and position only; the camera's scale does not zoom).
    Matrix4 view = Matrix4::TRS(transform().position(), transform().rotation(), Vector3::One()).Inverse();
    float h = _orthographicSize;
    float w = h * aspect();
    Matrix4 proj;
    proj.At(0, 0) = 1 / w;
    proj.At(1, 1) = 1 / h;
    // Maps near to -1 and far to 1: for planes 1 and 3 the scale is 1 and the offset -2.
    proj.At(2, 2) = 2 / (_far - _near);
    proj.At(2, 3) = -(_far + _near) / (_far - _near);
    return proj * view;
}

// _postEffects is not listed, so MapAllFields leaves it alone, while a clone still gets it through
// the copy constructor.
VK_TYPE(Camera, Component, _orthographicSize, _aspect, _near, _far, _depth, _background, _clear,
        _cullingMask);

}  // namespace vk
