#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy (parent, ordered children).
// The world matrix (and its inverse) is kept until the object or one of its parents moves: a change marks the
// subtree below it, stopping at parts already marked (below a marked transform everything is marked).

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace vk {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    // Setting the value a transform already has keeps its matrices (and those below it): the UI places
    // every rect again each frame, mostly where it already is.
    void SetLocalPosition(Vector3 p) {
        if (SameBits(p, _localPosition)) return;
        _localPosition = p;
        MarkMoved();
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) {
        if (SameBits(q, _localRotation)) return;
        _localRotation = q;
        MarkMoved();
    }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        if (SameBits(s, _localScale)) return;
        _localScale = s;
        MarkMoved();
    }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // The accumulated scale (exact while no rotated parent scales unevenly).
    Vector3 lossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }

    const Matrix4& localToWorldMatrix() const {
        if (!_worldValid) UpdateWorld();
        return _localToWorld;
    }
    const Matrix4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    Transform* parent() const { return _parent; }
    // Keeps the world position, rotation and scale by default, like moving an object in the editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A child by name, or by a path of names separated by '/'; null when none.
    Transform* Find(std::string_view path) const;
    // The first descendant (depth-first, self excluded) whose name contains the text.
    Transform* FindChildContaining(std::string_view part) const;

protected:
    Transform(const Transform& other);
    void DestroyObject(bool immediate) override;

private:
    friend class GameObject;
    // Bit for bit: a zero of the other sign is a change (it can give other bits in the matrix).
    template <typename V>
    static bool SameBits(const V& a, const V& b) {
        return std::memcmp(&a, &b, sizeof(V)) == 0;
    }
    void DetachFromParent();
    void MarkMoved() {
        if (_worldValid) MarkSubtreeMoved();
    }
    void MarkSubtreeMoved();
    void UpdateWorld() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4 _localToWorld;
    // Asked for far less often than the matrix, so kept apart from what each frame reads.
    mutable std::unique_ptr<Matrix4> _worldToLocal;
    mutable bool _worldValid = false;
    mutable bool _inverseValid = false;
};

}  // namespace vk
