/*
 * Turns live object trees into JSON in two passes that share one DocumentWriteContext per
 * document. Index first walks the tree and gives objects and components a path, then Node walks it
 * again, writes the members and recurses into the children. Indexing has to be complete before the
 * first Node call, because a field may refer to an object that is written later.
 */
#include "engine/assets/PrefabWriter.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

class DocumentWriteContext : public WriteContext {
public:
    // Paths of every object and component of the tree, as a reader resolves them.
    void Index(const GameObject& go, const std::string& path) {
        _paths[&go] = path;
        for (auto& c : go.components()) {
            const Component& component = *c;
            // The typeid of a reference gives the dynamic type, so the path ends in the concrete
            // component type even though the list holds base pointers.
            std::string type = ReadableTypeName(typeid(component));
            _paths.emplace(c.get(), path + "#" + type);
        }
        for (Transform* child : go.transform().children()) {
            const GameObject& g = child->gameObject();
            // A prefab's root has the empty path, so its child is "Drawer" rather than "/Drawer",
            // and a Lock on that child is "Drawer#Lock". Under a scene root named "Room" the same
            // child is "Room/Drawer".
            Index(g, path.empty() ? g.name() : path + "/" + g.name());
        }
    }

    Json WriteReference(const Object* target) override {
        if (!target) return nullptr;
        if (auto it = _paths.find(target); it != _paths.end()) return Json{{"$obj", it->second}};
        // Targets outside the indexed tree, such as assets, are left to the base class.
        return WriteContext::WriteReference(target);
    }

private:
    std::unordered_map<const Object*, std::string> _paths;
};

Json Node(const GameObject& go, DocumentWriteContext& ctx) {
    Json node = Json::object();
    node["Name"] = go.name();
    node["Tag"] = go.tag();
    node["Layer"] = go.layer();
    node["Active"] = go.activeSelf();
    const Transform& t = go.transform();
    Json transform = Json::object();
    Codec<Vector3>::Write(t.localPosition(), transform["Position"], ctx);
    Codec<Vector3>::Write(t.localEulerAngles(), transform["Rotation"], ctx);
    Codec<Vector3>::Write(t.localScale(), transform["Scale"], ctx);
    node["Transform"] = std::move(transform);
    Json components = Json::array();
    for (auto& c : go.components()) {
        // The transform is skipped because its values already stand under "Transform".
        if (c.get() == &go.transform() || c->IsDestroyRequested()) continue;
        auto [most, info] = MostDerived(c.get());
        if (!info) {
            // Without a registry entry there is no "$type" name to write, so this component is
            // dropped and the others still go out.
            Log::Warning("'{}' is not registered and is left out of the written document", c->DebugName());
            continue;
        }
        Json e = Json::object();
        e["$type"] = info->name;
        WriteRecordFields(*info, most, e, ctx);
        components.push_back(std::move(e));
    }
    node["Components"] = std::move(components);
    Json children = Json::array();
    for (Transform* child : go.transform().children())
        if (!child->gameObject().IsDestroyRequested()) children.push_back(Node(child->gameObject(), ctx));
    node["Children"] = std::move(children);
    return node;
}

}  // namespace

Json PrefabWriter::WritePrefab(const GameObject& root, const std::string& name) {
    DocumentWriteContext ctx;
    ctx.Index(root, "");
    return Json{{"$prefab", name}, {"Root", Node(root, ctx)}};
}

Json PrefabWriter::WriteScene(const std::vector<GameObject*>& roots, const std::string& name) {
    DocumentWriteContext ctx;
    // Every root is indexed before any is written, so the first root can refer to objects under
    // the last.
    for (const GameObject* r : roots) ctx.Index(*r, r->name());
    Json list = Json::array();
    for (const GameObject* r : roots) list.push_back(Node(*r, ctx));
    return Json{{"$scene", name}, {"Roots", std::move(list)}};
}

}  // namespace vk
