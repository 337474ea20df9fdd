#pragma once
// A 3D box of `size` around `center` (both local), turned and scaled with the object; for 3D ray casts.

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BoxCollider : public Component {
    VK_REFLECTABLE;

public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    ~BoxCollider() override;

    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c) { _center = c; }
    Vector3 size() const { return _size; }
    void SetSize(Vector3 s) { _size = s; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    Bounds bounds() const;
    // Distance along the ray to where it enters the box, with the surface normal there. A ray that starts
    // inside the box does not hit it.
    bool IntersectRay(const Ray& ray, float& distance, Vector3& normal) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _center;
    Vector3 _size{1, 1, 1};
    bool _isTrigger = false;
};

}  // namespace vk
