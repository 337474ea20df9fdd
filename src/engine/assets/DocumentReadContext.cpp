/*
 * Resolves the references of one document in two steps. Asset ids go to the database at once,
 * while object paths are queued with a setter, because the objects they name may not be built yet.
 * Finish looks each path up, calls its setter and then runs the deferred work, so it must come
 * after the last object is built.
 */
#include "engine/assets/DocumentReadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {
// Gives the first component whose type is the wanted one or derives from it; unregistered types
// are passed over.
Object* ComponentOf(GameObject& go, const TypeInfo& type) {
    for (auto& c : go.components()) {
        const Object& component = *c;
        const TypeInfo* t = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
        if (t && t->DerivesFrom(type)) return c.get();
    }
    return nullptr;
}
}  // namespace

Object* DocumentReadContext::ResolveAsset(std::string_view id, std::type_index, bool quietIfMissing) {
    return AssetDatabase::Current().ResolveReference(id, *this, quietIfMissing);
}

void DocumentReadContext::ResolveObjectLater(std::string path, std::type_index want,
                                             std::function<void(Object*)> set) {
    // The member path is taken now, because its scopes are closed by the time Finish reports an
    // error.
    _pending.push_back({std::move(path), MemberPath(), want, std::move(set)});
}

// With roots Desk and Lamp, "Desk/Stamp#Stamp" splits at '#', picks the root Desk, finds Stamp
// below it and returns its component of type Stamp. With a single root the whole object path is
// searched below it, and an empty one means the root.
Object* DocumentReadContext::FindByPath(const std::vector<GameObject*>& roots, std::string_view path,
                                        std::type_index want) {
    std::string_view objectPath = path;
    std::string_view typeName;
    if (auto hash = path.find('#'); hash != std::string_view::npos) {
        objectPath = path.substr(0, hash);
        typeName = path.substr(hash + 1);
    }
    GameObject* go = nullptr;
    if (roots.size() == 1) {
        go = roots[0];
        if (!objectPath.empty()) {
            Transform* t = go->transform().Find(objectPath);
            go = t ? &t->gameObject() : nullptr;
        }
    } else {
        std::string_view first = objectPath.substr(0, objectPath.find('/'));
        for (GameObject* r : roots)
            if (r->name() == first) go = r;
        if (go && first.size() < objectPath.size()) {
            Transform* t = go->transform().Find(objectPath.substr(first.size() + 1));
            go = t ? &t->gameObject() : nullptr;
        }
    }
    if (!go) return nullptr;
    auto& registry = TypeRegistry::Instance();
    if (!typeName.empty()) {
        const TypeInfo* type = registry.Find(typeName);
        return type ? ComponentOf(*go, *type) : nullptr;
    }
    // A path without a component names the object, or its component of the member's type.
    const TypeInfo* wanted = registry.Find(want);
    const TypeInfo* component = registry.Find<Component>();
    if (wanted && component && wanted->DerivesFrom(*component)) return ComponentOf(*go, *wanted);
    return go;
}

void DocumentReadContext::Finish(const std::vector<GameObject*>& roots) {
    // Taken out first, so a setter that queues another reference does not disturb this loop.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        Object* o = FindByPath(roots, p.path, p.want);
        if (!o) {
            Push(p.member);
            Error(fmt::format("unresolved reference '{}': no such object or component in this document",
                              p.path));
            Pop();
        }
        // The setter also runs with null, after the error.
        p.set(o);
    }
    RunDeferred();
}

}  // namespace vk
