#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

Camera* Camera::main() {
    for (Camera* c : FindObjectsByType<Camera>())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto cams = FindObjectsByType<Camera>();
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cams;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0)) {
        Log::Warning("Camera {}: orthographic size {} is not positive; kept {}", DebugName(), size,
                     _orthographicSize);
        return;
    }
    _orthographicSize = size;
}

float Camera::aspect() const {
    return _aspect > 0 ? _aspect : Screen::aspect();
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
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
    proj.At(2, 2) = 2 / (_far - _near);
    proj.At(2, 3) = -(_far + _near) / (_far - _near);
    return proj * view;
}

VK_TYPE(Camera, Component, _orthographicSize, _aspect, _near, _far, _depth, _background, _clear,
        _cullingMask);

}  // namespace vk
