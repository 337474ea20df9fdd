#pragma once
// The templates of EventSystem.h: finding and calling handlers along an object's parents.

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guard.h"
#include "engine/object/Transform.h"

namespace vk {

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        GameObject& o = t->gameObject();
        for (const auto& c : o.components())
            if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && ComponentAs<H>(c.get())) return &o;
    }
    return nullptr;
}

template <typename H, typename F>
bool EventSystem::Execute(GameObject& go, F&& call) {
    bool any = false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : go.components())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled() && ComponentAs<H>(c.get()))
            handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        Guarded(c, "UI event", [&] { call(*ComponentAs<H>(c)); });
    }
    return any;
}

template <typename H, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(*target, call);
    return target;
}

}  // namespace vk
