/*
 * Keeps a tree of transforms whose world matrices are worked out only when asked for. The setters
 * store local values; a change marks the subtree, and the next read rebuilds a matrix from its
 * parent's, going up as far as the nearest valid one. World-space setters convert into the
 * parent's space and end in the local setters. SetParent ties the parts together: it relinks the
 * tree, passes drawable counts up, keeps object and parent in one scene, tells TransformEvents and
 * then updates the active state.
 */
#include "engine/object/Transform.h"
#include "engine/object/TransformEvents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"

namespace vk {

// Only the local values are copied: the copy starts without parent or children, and with its
// matrices still to be made.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::UpdateWorld() const {
    Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    // The parent's matrix stands on the left, so a point goes through the local placement first.
    // Asking for it also makes the parent valid, which the early stop in MarkSubtreeMoved relies
    // on.
    _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldValid = true;
    _inverseValid = false;
}

const Matrix4& Transform::worldToLocalMatrix() const {
    // Must come first: rebuilding the world matrix clears _inverseValid.
    const Matrix4& world = localToWorldMatrix();
    if (!_inverseValid) {
        if (!_worldToLocal) _worldToLocal = std::make_unique<Matrix4>();
        *_worldToLocal = world.Inverse();
        _inverseValid = true;
    }
    return *_worldToLocal;
}

void Transform::MarkSubtreeMoved() {
    // Below a transform that is already marked, everything is marked: its matrix is only made after its
    // parents' are.
    _worldValid = false;
    _inverseValid = false;
    for (Transform* child : _children)
        if (child->_worldValid) child->MarkSubtreeMoved();
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to leave local.
    SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as its own child here, so SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    // What draws below this object no longer draws below its parents.
    if (std::uint32_t drawables = gameObject()._drawablesBelow)
        _parent->gameObject().CountDrawable(-static_cast<int>(drawables));
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    MarkMoved();
    if (Scene* scene = gameObject().scene()) scene->RootsChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", gameObject().DebugName(),
                   parent->gameObject().DebugName());
        return;
    }
    // The world values are read before detaching, as they are worked out through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();

    DetachFromParent();
    _parent = parent;
    // An object that was a root left DetachFromParent at once, so marking and the scene notice are
    // needed here too.
    MarkMoved();
    if (Scene* scene = gameObject().scene()) scene->RootsChanged();
    if (parent) {
        parent->_children.push_back(this);
        if (std::uint32_t drawables = gameObject()._drawablesBelow)
            parent->gameObject().CountDrawable(static_cast<int>(drawables));
        // An object lives in the scene of its root.
        if (parent->gameObject().scene() != gameObject().scene())
            Engine::Current().Scenes().MoveToScene(gameObject(), *parent->gameObject().scene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; a parent scale of 0
        // cannot be divided out, so the value is taken as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale(
            {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
    GameObject& go = gameObject();
    TransformEvents::ParentChanged(*this);
    if (go._inBatch) return;
    bool now = go.activeSelf() && (!parent || parent->gameObject().activeInHierarchy());
    if (now != wasActive) go.PropagateActive(now);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        // Roots are ordered by their place in the scene.
        int i = 0;
        for (auto* r : gameObject().scene()->GetRootGameObjects()) {
            if (r == &gameObject()) return i;
            ++i;
        }
        return 0;
    }
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: of 3 children 2 are left, so an index of 5 becomes 2, the last
    // place. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// Takes one name per level and the first child that matches, without trying a later sibling of the
// same name if the rest fails. "a/" finds the same as "a"; an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->_children)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::FindChildContaining(std::string_view part) const {
    for (Transform* c : _children) {
        if (c->gameObject().name().find(part) != std::string::npos) return c;
        if (Transform* deeper = c->FindChildContaining(part)) return deeper;
    }
    return nullptr;
}

void Transform::DestroyObject(bool immediate) {
    // A transform goes with its object.
    Log::Error("A Transform cannot be destroyed by itself; destroy '{}' instead", gameObject().DebugName());
}

}  // namespace vk
