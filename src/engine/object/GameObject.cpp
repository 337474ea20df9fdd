/*
 * Builds, searches, switches, copies and destroys scene objects, running their components' hooks
 * in a fixed order: activation and deactivation go parent first, destroy hooks go leaves first.
 * Hooks may change the tree, so walks that run them take handles to the children beforehand and
 * check each child again when its turn comes. Objects made in an activation batch hold their hooks
 * back until it ends, which lets Instantiate redirect references before the copies wake. The scene
 * owns the objects, and DestroyNow takes them back from it before freeing them.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/Guard.h"
#include "engine/object/Prefetch.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

namespace {
// The children of an object being activated, deactivated or destroyed, taken before its hooks run (a hook may
// reparent or destroy a child). The lists of every level of the walk share one stack of handles, so walking
// a big subtree allocates nothing per object; handles, not Refs, since growing the stack must not be taken
// for a copy of references while Instantiate is recording them.
class ChildWalk {
public:
    // Each walk owns the top part of the shared stack, so walks must end in the reverse order of
    // their start. With an empty stack, a parent of three children takes entries 0 to 2; a nested
    // walk over two takes 3 and 4, and its destructor cuts the size back to 3.
    explicit ChildWalk(const GameObject& parent) : _first(Stack().size()) {
        for (Transform* t : parent.transform().children()) Stack().push_back(t->gameObject().Handle());
        _count = Stack().size() - _first;
    }
    ~ChildWalk() { Stack().resize(_first); }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    std::size_t size() const { return _count; }
    // Null once that child has gone.
    GameObject* operator[](std::size_t i) const {
        // Looked up by index each time, since a nested walk may grow the stack and move its
        // storage.
        return static_cast<GameObject*>(ResolveHandle(Stack()[_first + i]));
    }

private:
    // Kept for the whole run: objects are destroyed by static destructors too.
    union Lasting {
        std::vector<ObjectHandle> stack;
        constexpr Lasting() : stack() {}
        // A union does not destroy its members by itself, so this empty body leaves the vector
        // alive during static destruction.
        ~Lasting() {}
    };
    static std::vector<ObjectHandle>& Stack() {
        static constinit Lasting lasting;
        return lasting.stack;
    }
    std::size_t _first;
    std::size_t _count;
};

// What a teardown reads of a component, asked for ahead (see Prefetch.h): the base and the first fields of
// its class.
constexpr std::size_t kComponentBytesRead = 256;
}  // namespace

GameObject::GameObject(CreateKey, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Components go last-to-first, mirroring the order they were added.
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    auto owned = std::make_unique<GameObject>(CreateKey{}, std::move(name));
    GameObject* go = owned.get();
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = go;
    transform->_transform = transform.get();
    go->_transform = transform.get();
    go->_components.reserve(4);  // most objects have a few; one allocation instead of three
    // The Transform goes straight into the list, not through Attach, so it is always the first
    // component at creation and no hook runs for it here.
    go->_components.push_back(std::move(transform));

    Scene* scene = parent ? parent->gameObject().scene() : engine.Scenes().ActiveScene();
    scene->Adopt(std::move(owned));
    if (parent) {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
    }
    // A parent still in a batch draws the new child in too. The child's _activeInHierarchy stays
    // false here, so Attach runs no hooks on it.
    if (engine.InActivationBatch() || (parent && parent->gameObject()._inBatch)) {
        go->_inBatch = true;
        engine.AddToBatch(*go);
        return go;
    }
    go->_activeInHierarchy = !parent || parent->gameObject().activeInHierarchy();
    return go;
}

void GameObject::TrackDrawable(Component& c, bool enabled) {
    if (enabled) {
        // In component order: the draw list reads an object's renderers in the order they were added.
        auto at = _drawables.begin();
        // Steps past the listed drawables that come before c. With components T, A, B, C and a
        // list of A, C, adding B moves past A, stops at B and inserts before C, giving A, B, C.
        for (const auto& owned : _components) {
            if (owned.get() == &c) break;
            if (at != _drawables.end() && *at == owned.get()) ++at;
        }
        _drawables.insert(at, &c);
    } else {
        std::erase(_drawables, &c);
    }
    CountDrawable(enabled ? 1 : -1);
}

// Adds to this object and each ancestor, so enabling a renderer two levels below the root raises
// three counts by 1. The sum is done in int so that a delta of -1 lowers the unsigned count.
void GameObject::CountDrawable(int delta) {
    for (GameObject* go = this; go; go = go->ParentObject())
        go->_drawablesBelow = static_cast<std::uint32_t>(static_cast<int>(go->_drawablesBelow) + delta);
}

GameObject* GameObject::ParentObject() const {
    return _transform->parent() ? &_transform->parent()->gameObject() : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Both links must be set before the hooks run, because hooks reach their object and transform
    // through them.
    raw->_gameObject = this;
    raw->_transform = _transform;
    _components.push_back(std::move(c));
    if (!_inBatch && _activeInHierarchy && !IsDestroyRequested()) raw->RunAwakeAndEnable();
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == _components.end()) return;
    // Ownership is moved out first, so the component's destructor runs only after the list no
    // longer holds its entry.
    auto owned = std::move(*it);
    _components.erase(it);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // The new _activeSelf is kept, but no hooks run from here during a batch or a teardown.
    if (_inBatch || _destroying) return;
    GameObject* parent = ParentObject();
    // Switching on a child of an inactive parent gives false, the same as before, so nothing is
    // propagated.
    bool now = active && (!parent || parent->_activeInHierarchy);
    if (now != _activeInHierarchy) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
    // Set before the hooks, so they already see the new state and a component attached by one of
    // them is treated accordingly.
    _activeInHierarchy = nowActive;
    Engine& engine = Engine::Current();
    if (nowActive) {
        // Indexed because a hook may add components and move the list. One added here has already
        // run its hooks in Attach, and its flags make the second call do nothing.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (!_activeInHierarchy) return;  // a hook switched us off again
            _components[i]->RunAwakeAndEnable();
        }
    } else {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            // Done for disabled components as well, since RunDisable returns early for them and
            // would leave their routines running.
            engine.Routines().StopAll(*_components[i]);
            _components[i]->RunDisable();
        }
    }
    ChildWalk children(*this);
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i];
        if (!child || !child->_activeSelf || child->_inBatch) continue;
        // A hook may have moved the child under another parent, whose state then decides for it.
        if (child->ParentObject() != this) continue;
        // The flag is read again for each child instead of using nowActive, since a hook of an
        // earlier child may have switched this object.
        bool childNow = _activeInHierarchy;
        if (child->_activeInHierarchy != childNow) child->PropagateActive(childNow);
    }
}

void GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    VisitSubtreeImpl(includeInactive, visit);
}

bool GameObject::VisitSubtreeImpl(bool includeInactive,
                                  const std::function<bool(const GameObject&)>& visit) const {
    // An inactive object ends the search of its whole subtree, but false lets the caller go on
    // with its siblings. True means that visit accepted an object, and stops the walk at every
    // level.
    if (!includeInactive && !_activeInHierarchy) return false;
    if (visit(*this)) return true;
    for (Transform* t : _transform->_children)
        if (t->gameObject().VisitSubtreeImpl(includeInactive, visit)) return true;
    return false;
}

// The whole subtree is marked at once, so component lookups and the scene searches pass over it
// while the destruction waits in the queue.
void GameObject::MarkSubtreeDestroyRequested() {
    MarkDestroyRequested();
    for (auto& c : _components) c->MarkDestroyRequested();
    for (Transform* t : _transform->_children) t->gameObject().MarkSubtreeDestroyRequested();
}

void GameObject::DestroyObject(bool immediate) {
    if (_destroying) return;
    if (!immediate) {
        MarkSubtreeDestroyRequested();
        Engine::Current().QueueDestroy(*this);
        return;
    }
    DestroyNow();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    // Parents come before their children. If A has children B and C, and B has D, the order is A,
    // B, D, C; read backwards it is C, D, B, A, with each child ahead of its parent.
    out.push_back(this);
    // Every child asked for before the first is walked, so their misses overlap.
    for (Transform* t : _transform->_children) PrefetchLines(&t->gameObject(), sizeof(GameObject));
    for (Transform* t : _transform->_children) t->gameObject().CollectSubtree(out);
}

void GameObject::RunDestroyHooks() {
    // Children last-to-first, each subtree before its parent; a parent's components last-to-first.
    ChildWalk children(*this);
    for (std::size_t i = children.size(); i-- > 0;)
        if (GameObject* child = children[i]) child->RunDestroyHooks();
    Engine& engine = Engine::Current();
    for (std::size_t i = _components.size(); i-- > 0;) {
        Component& c = *_components[i];
        engine.Routines().StopAll(c);
        // A component that never woke gets no OnDestroy. The flag is cleared before the call, so a
        // component destroying itself inside the hook does not run it again.
        if (c._awoken) {
            c._awoken = false;
            Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
}

void GameObject::DestroyNow() {
    if (_destroying) return;
    std::vector<GameObject*> subtree;
    subtree.reserve(1 + _transform->_children.size());
    CollectSubtree(subtree);
    // Everything is marked before the first hook runs: a hook that destroys an object of this
    // subtree then returns at once, and no component in it can be enabled again.
    for (GameObject* go : subtree) {
        go->_destroying = true;
        go->MarkDestroyRequested();
        for (auto& c : go->_components) {
            c->MarkDestroyRequested();
            PrefetchLines(c.get(), c.get() == go->_transform ? sizeof(Transform) : kComponentBytesRead);
        }
    }
    // Disable the whole subtree first (parent first), then the destroy hooks (leaves first).
    if (_activeInHierarchy) PropagateActive(false);
    RunDestroyHooks();

    // Hooks may have added children; take the subtree again.
    subtree.clear();
    CollectSubtree(subtree);
    Engine& engine = Engine::Current();
    // Covers objects that hooks added as well. The engine is told to forget every component before
    // the first one is freed.
    for (GameObject* go : subtree) {
        go->_destroying = true;
        for (auto& c : go->_components) {
            engine.Routines().StopAll(*c);
            engine.ForgetComponent(*c);
        }
    }
    // Only the top object is detached; the links below it go away together with the subtree.
    _transform->DetachFromParent();
    std::vector<std::unique_ptr<GameObject>> graveyard;
    graveyard.reserve(subtree.size());
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        graveyard.push_back((*it)->_scene->Release(*it));
    // graveyard frees children before parents
}

// Compares the object's own name, not its path, and returns the first match, or null. Objects
// already marked for destruction are passed over.
GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto& go : scene->objects())
            if (go->_activeInHierarchy && !go->IsDestroyRequested() && go->name() == name) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto& go : scene->objects())
            if (go->_activeInHierarchy && !go->IsDestroyRequested() && go->_tag == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (auto& go : scene->objects())
            if (go->_activeInHierarchy && !go->IsDestroyRequested() && go->_tag == tag)
                out.push_back(go.get());
    return out;
}

std::string GameObject::DebugName() const {
    std::string path = name();
    // Parents are put in front while climbing: C under B under A grows from "C" to "B/C" to
    // "A/B/C".
    for (const GameObject* p = ParentObject(); p; p = p->ParentObject()) path = p->name() + "/" + path;
    return path;
}

namespace {
// Copies one object, then its children by recursion; only the root's name gets "(Clone)". It is
// meant to run inside an activation batch, so that adding components wakes nothing before the tree
// is complete.
GameObject* CloneTree(const GameObject& src, Transform* parent, detail::CloneRemap& remap, bool root) {
    GameObject* go = GameObject::Create(root ? src.name() + "(Clone)" : src.name(), parent);
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    go->SetActive(src.activeSelf());
    Transform& t = go->transform();
    t.SetLocalPosition(src.transform().localPosition());
    t.SetLocalRotation(src.transform().localRotation());
    t.SetLocalScale(src.transform().localScale());
    // Objects, transforms and components are all entered as old-to-new pairs, which ApplyFixups
    // needs to redirect references within the subtree.
    remap.map[&src] = go;
    remap.map[&src.transform()] = &t;
    for (auto& c : src.components()) {
        // Create has already made the Transform and its values are set above, so copying it here
        // would give the object a second one.
        if (c.get() == &src.transform() || c->IsDestroyRequested()) continue;
        const Component& component = *c;
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
        if (!info || !info->clone) {
            Log::Error("'{}' cannot be copied: its type is not registered as copyable", c->DebugName());
            continue;
        }
        std::unique_ptr<Object> copy = info->clone(*c);
        auto* asComponent = dynamic_cast<Component*>(copy.get());
        // On a failed cast the copy is still owned and is freed here. Ownership is released only
        // after the cast has succeeded, then handed to the new object.
        if (!asComponent) continue;
        copy.release();
        remap.map[c.get()] = asComponent;
        go->AddComponent(std::unique_ptr<Component>(asComponent));
    }
    for (Transform* child : src.transform().children())
        if (!child->gameObject().IsDestroyRequested()) CloneTree(child->gameObject(), &t, remap, false);
    return go;
}
}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Engine& engine = Engine::Current();
    // Opened before the first copy is made and closed after the fixups and the placement, so Awake
    // finds redirected references and the final position.
    engine.BeginActivationBatch();
    detail::CloneRemap remap;
    // The previous map is saved and put back, so a nested Instantiate leaves the outer copy's map
    // in force.
    detail::CloneRemap* previous = detail::CloneRemap::Active();
    detail::CloneRemap::Active() = &remap;
    GameObject* clone = nullptr;
    // The clone is assigned only when CloneTree returns; if an exception ends the copying, it
    // stays null and the batch is still closed.
    Guarded(&original, "Instantiate", [&] { clone = CloneTree(original, parent, remap, true); });
    detail::CloneRemap::Active() = previous;
    remap.ApplyFixups();
    // Without a parent, or with worldPositionStays, the clone takes the original's world position
    // and rotation. Otherwise the copied local values count from the new parent: local (1, 0, 0)
    // under an unrotated, unscaled parent at (5, 0, 0) lands at (6, 0, 0). The scale stays local
    // in both cases.
    if (clone && (!parent || worldPositionStays)) {
        clone->transform().SetPosition(original.transform().position());
        clone->transform().SetRotation(original.transform().rotation());
    }
    engine.EndActivationBatch();
    return clone;
}

}  // namespace vk
