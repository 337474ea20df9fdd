/*
 * Builds object trees from prefab and scene documents. A Builder walks the JSON recursively: Node
 * makes one object with its properties, components and children, and Instance builds another
 * prefab in its place and then applies the changes listed beside it. Each prefab is read in its
 * own context, so its object paths stay inside it, while a scene's roots share one. The entry
 * points wrap the walk in an activation batch, resolve references before the batch ends, and then
 * hand the collected errors to the database and the caller.
 */
#include "engine/assets/PrefabBuilder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DocumentReadContext.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// Nested instances deeper than this are a cycle in the data.
constexpr int kMaxInstanceDepth = 32;
// Objects nested deeper than this (children of children, instances included) are left out: no scene of the
// game comes near, and the builder's recursion must stop long before the stack does.
constexpr int kMaxNesting = 200;
// One build makes at most this many objects: prefabs that instance others several times over multiply.
constexpr int kMaxObjects = 100000;

// Made fresh for each build. The limits, the stack of prefabs and the error list are shared by all
// prefabs nested in that build, so a chain of small prefabs cannot get round them.
class Builder {
public:
    // Two depths are tracked: `depth` grows only when an instance is entered, while _nesting grows
    // with every node. A null result means that nothing was made for this node.
    GameObject* Node(const Json& node, Transform* parent, DocumentReadContext& ctx, int depth) {
        if (!node.is_object()) {
            ReportKind(ctx, "an object node", node);
            return nullptr;
        }
        if (!RoomForOneMore(ctx)) return nullptr;
        Nesting nesting(*this);
        // The instance node itself is not counted as an object, since its root is counted when
        // Root calls Node again. It does take a nesting level of its own, so an instance uses at
        // least two.
        if (node.contains("$instance")) return Instance(node, parent, ctx, depth);
        ++_objects;
        // The name is given at creation, because the loop may reach components or children before
        // it reaches "Name".
        GameObject* go = GameObject::Create(NameOf(node), parent);
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            // Comes before the scope below because ObjectProperty opens its own; the other order
            // would put the key in the error path twice.
            if (ObjectProperty(*go, key, *it, ctx)) continue;
            MemberScope scope(ctx, key);
            if (key == "Components")
                Components(*go, *it, ctx);
            else if (key == "Children")
                Children(*go, *it, ctx, depth);
            else
                ctx.Error(fmt::format("unknown member '{}' of an object", key));
        }
        return go;
    }

private:
    // Holds one nesting level for as long as a node is being built, and gives it back on each
    // early return too.
    struct Nesting {
        explicit Nesting(Builder& b) : _b(b) { ++_b._nesting; }
        ~Nesting() { --_b._nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        Builder& _b;
    };

    // False, reported once per build, when the object would be nested too deep or exceed the budget.
    bool RoomForOneMore(ReadContext& ctx) {
        // _nesting is the number of nodes around this one, so values 0 to 199 pass and a node with
        // 200 around it is refused.
        if (_nesting >= kMaxNesting) {
            if (!_reportedNesting)
                ctx.Error(fmt::format("objects are nested more than {} deep; the deeper ones are left out",
                                      kMaxNesting));
            _reportedNesting = true;
            return false;
        }
        // This count never goes down during a build. Once the limit is reached no further object
        // is made, but those already built stay.
        if (_objects >= kMaxObjects) {
            if (!_reportedBudget)
                ctx.Error(fmt::format("the build makes more than {} objects; the others are left out",
                                      kMaxObjects));
            _reportedBudget = true;
            return false;
        }
        return true;
    }

    static std::string NameOf(const Json& node) {
        auto it = node.find("Name");
        if (it == node.end()) return "GameObject";
        if (it->is_string()) return it->get<std::string>();
        return "GameObject";  // the kind error is reported with the other members
    }

    // Name, Tag, Layer, Active and Transform: true when the key is one of them.
    static bool ObjectProperty(GameObject& go, const std::string& key, const Json& value, ReadContext& ctx) {
        if (key != "Name" && key != "Tag" && key != "Layer" && key != "Active" && key != "Transform")
            return false;
        MemberScope scope(ctx, key);
        if (key == "Name") {
            // Here and below the current value goes in first, so whatever the codec leaves
            // untouched keeps the object's value and not a blank one.
            std::string name = go.name();
            Codec<std::string>::Read(name, value, ctx);
            go.SetName(name);
        } else if (key == "Tag") {
            std::string tag = go.tag();
            Codec<std::string>::Read(tag, value, ctx);
            go.SetTag(tag);
        } else if (key == "Layer") {
            int layer = go.layer();
            Codec<int>::Read(layer, value, ctx);
            go.SetLayer(layer);
        } else if (key == "Active") {
            bool active = go.activeSelf();
            Codec<bool>::Read(active, value, ctx);
            go.SetActive(active);
        } else {
            TransformValues(go.transform(), value, ctx);
        }
        return true;
    }

    // Works on a fresh object and on an override alike: a key that is absent leaves its part
    // alone. With only "Position" given, rotation and scale stay as they were. All values are
    // local to the parent.
    static void TransformValues(Transform& t, const Json& value, ReadContext& ctx) {
        if (!value.is_object()) return ReportKind(ctx, "an object", value);
        for (auto it = value.begin(); it != value.end(); ++it) {
            MemberScope scope(ctx, it.key());
            Vector3 v;
            if (it.key() == "Position") {
                v = t.localPosition();
                Codec<Vector3>::Read(v, *it, ctx);
                t.SetLocalPosition(v);
            } else if (it.key() == "Rotation") {
                v = t.localEulerAngles();
                Codec<Vector3>::Read(v, *it, ctx);
                t.SetLocalEulerAngles(v);
            } else if (it.key() == "Scale") {
                v = t.localScale();
                Codec<Vector3>::Read(v, *it, ctx);
                t.SetLocalScale(v);
            } else {
                ctx.Error(fmt::format("unknown member '{}' of a transform", it.key()));
            }
        }
    }

    void Components(GameObject& go, const Json& list, DocumentReadContext& ctx) {
        if (!list.is_array()) return ReportKind(ctx, "an array of components", list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The index becomes part of the error path, so a message points to the exact entry.
            MemberScope scope(ctx, fmt::format("[{}]", i));
            AddComponent(go, list[i], ctx);
        }
    }

    void AddComponent(GameObject& go, const Json& node, DocumentReadContext& ctx) {
        if (!node.is_object()) return ReportKind(ctx, "a component {\"$type\": ...}", node);
        auto type = node.find("$type");
        if (type == node.end() || !type->is_string()) return ctx.Error("a component names no \"$type\"");
        auto& registry = TypeRegistry::Instance();
        const TypeInfo* info = registry.Find(type->get<std::string>());
        if (!info) return ctx.Error(fmt::format("unknown type '{}'", type->get<std::string>()));
        // A Transform is refused because the object already has its own. A type without a create
        // function cannot be made from data.
        if (!info->DerivesFrom(*registry.Find<Component>()) || info == registry.Find<Transform>() ||
            !info->create)
            return ctx.Error(fmt::format("the type '{}' is not a component that data can add", info->name));
        std::unique_ptr<Object> made = info->create();
        // The cast relies on the DerivesFrom check above. Ownership leaves the first pointer here
        // and is taken up by the object on the next line.
        auto* component = static_cast<Component*>(made.release());
        // Attached before its members are read, so it already belongs to its object while they are
        // set.
        go.AddComponent(std::unique_ptr<Component>(component));
        MemberScope scope(ctx, info->name);
        ReadRecordFields(*info, const_cast<void*>(dynamic_cast<const void*>(component)), node, ctx);
    }

    void Children(GameObject& go, const Json& list, DocumentReadContext& ctx, int depth) {
        if (!list.is_array()) return ReportKind(ctx, "an array of objects", list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            MemberScope scope(ctx, fmt::format("[{}]", i));
            // The result is not needed: the child is attached through its parent, and one that
            // fails is left out while its siblings go on. The depth is passed unchanged, because a
            // plain child is not an instance.
            Node(list[i], &go.transform(), ctx, depth);
        }
    }

    // Refusals come first and leave nothing built. After that the prefab's tree exists, and an
    // error in a later member is reported without undoing it.
    GameObject* Instance(const Json& node, Transform* parent, DocumentReadContext& ctx, int depth) {
        // Indexing a const JSON object needs the key to be there; Node has checked that.
        const Json& id = node["$instance"];
        MemberScope scope(ctx, "$instance");
        if (!id.is_string()) {
            ReportKind(ctx, "a prefab id", id);
            return nullptr;
        }
        // The outermost document has depth 0, so 32 instances can nest inside one another and the
        // next is refused.
        if (depth >= kMaxInstanceDepth) {
            ctx.Error(fmt::format("the instance of '{}' is nested too deep (a prefab that contains itself?)",
                                  id.get<std::string>()));
            return nullptr;
        }
        Object* target = ctx.ResolveAsset(id.get<std::string>(), typeid(Prefab), false);
        auto* prefab = dynamic_cast<Prefab*>(target);
        if (!prefab) {
            // A null target has already been reported by ResolveAsset, so only a wrong type needs
            // a message here.
            if (target) ctx.Error(fmt::format("'{}' is not a prefab", id.get<std::string>()));
            return nullptr;
        }
        // Catches indirect loops too. If A instances B and B instances A, the stack holds A and B
        // when the second A is met, and that instance is dropped at once.
        if (std::find(_building.begin(), _building.end(), prefab) != _building.end()) {
            ctx.Error(fmt::format("'{}' contains an instance of itself; the instance is left out",
                                  id.get<std::string>()));
            return nullptr;
        }
        // Root resolves the prefab's own references before it returns, so a rename among the
        // members below cannot break them. Those members are read in the outer context, and their
        // object paths are looked up in the outer document.
        GameObject* root = Root(prefab->document(), prefab->file(), prefab, parent, depth + 1);
        if (!root) return nullptr;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            // Properties replace those of the prefab's root. "Components" and "Children" add to
            // what the prefab has; existing parts are changed through "Overrides".
            if (key == "$instance" || ObjectProperty(*root, key, *it, ctx)) continue;
            MemberScope member(ctx, key);
            if (key == "Overrides")
                Overrides(*root, *it, ctx);
            else if (key == "Components")
                Components(*root, *it, ctx);
            else if (key == "Children")
                Children(*root, *it, ctx, depth);
            else
                ctx.Error(fmt::format("unknown member '{}' of an instance", key));
        }
        return root;
    }

    // The keys are paths from the instance's root. "Hand/Palm" names an object, "Hand/Palm#Stamp"
    // a component on it, "#Stamp" a component of the root, and an empty key the root itself. A bad
    // entry is reported and the others still apply.
    void Overrides(GameObject& root, const Json& overrides, DocumentReadContext& ctx) {
        if (!overrides.is_object()) return ReportKind(ctx, "an object of paths", overrides);
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            MemberScope scope(ctx, it.key());
            if (!it->is_object()) {
                ReportKind(ctx, "an object of members", *it);
                continue;
            }
            // Passing GameObject as the wanted type makes a path without '#' give the object and
            // not one of its components.
            Object* target = DocumentReadContext::FindByPath({&root}, it.key(), typeid(GameObject));
            if (!target) {
                ctx.Error(fmt::format("the override path '{}' names nothing in the instance", it.key()));
                continue;
            }
            if (auto* go = dynamic_cast<GameObject*>(target)) {
                // An override of an object takes only the five object properties; "Components" or
                // "Children" here is reported as unknown.
                for (auto m = it->begin(); m != it->end(); ++m)
                    if (!ObjectProperty(*go, m.key(), *m, ctx))
                        ctx.Error(fmt::format("unknown member '{}' of an object", m.key()));
                continue;
            }
            auto [most, info] = MostDerived(target);
            if (info) ReadRecordFields(*info, most, *it, ctx);
        }
    }

public:
    // Builds a prefab's root with its own context: its references resolve inside it.
    // `prefab` is the asset the document is of (null for a document made in code).
    GameObject* Root(const Json& doc, const std::string& file, const Prefab* prefab, Transform* parent,
                     int depth) {
        // On the stack while its nodes are built, which is what Instance searches. The guard below
        // takes it off on every way out, so the same prefab may be used again by a sibling.
        _building.push_back(prefab);
        struct Leave {
            std::vector<const Prefab*>& stack;
            ~Leave() { stack.pop_back(); }
        } leave{_building};
        DocumentReadContext ctx(file);
        GameObject* root = nullptr;
        if (!doc.is_object() || !doc.contains("Root")) {
            ctx.Error("a prefab needs a \"Root\" object");
        } else {
            // Stray members are reported but do not stop the build.
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.key() != "$prefab" && it.key() != "Root")
                    ctx.Error(fmt::format("unknown member '{}' of a prefab", it.key()));
            // Closed before Finish runs. Finish pushes the full member path recorded with each
            // reference, so an open scope would put "Root" in it twice.
            MemberScope scope(ctx, "Root");
            root = Node(doc["Root"], parent, ctx, depth);
        }
        // Without a root there is no object to search, so nothing is resolved.
        if (root) ctx.Finish({root});
        // Comes after Finish, which can add errors. A nested prefab's errors are collected first,
        // as its Root returns before the outer one.
        Collect(ctx);
        return root;
    }

    void Collect(const ReadContext& ctx) {
        errors.insert(errors.end(), ctx.Errors().begin(), ctx.Errors().end());
    }

    std::vector<std::string> errors;

private:
    std::vector<const Prefab*> _building;  // the prefabs being built, outermost first
    int _nesting = 0;
    int _objects = 0;
    bool _reportedNesting = false;
    bool _reportedBudget = false;
};

// The database gets the errors even when the caller passes no list. The caller's list is appended
// to, not cleared.
void Report(const std::vector<std::string>& errors, std::vector<std::string>* out) {
    AssetDatabase::Current().RecordErrors(errors);
    if (out) out->insert(out->end(), errors.begin(), errors.end());
}

}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const {
    return PrefabBuilder::Instantiate(*this, parent);
}

namespace {

// The batch opens before the first object is made and closes only after Root has resolved the
// references. A prefab that fails still closes the batch and reports, then gives null.
GameObject* BuildRoot(const Json& document, const std::string& file, const Prefab* prefab, Transform* parent,
                      std::vector<std::string>* errors) {
    Engine& engine = Engine::Current();
    engine.BeginActivationBatch();
    Builder b;
    GameObject* root = b.Root(document, file, prefab, parent, 0);
    engine.EndActivationBatch();
    Report(b.errors, errors);
    return root;
}

}  // namespace

GameObject* PrefabBuilder::BuildPrefab(const Json& document, const std::string& file, Transform* parent,
                                       std::vector<std::string>* errors) {
    // There is no asset behind this document, and the null on the stack matches no prefab in the
    // containment check.
    return BuildRoot(document, file, nullptr, parent, errors);
}

GameObject* PrefabBuilder::Instantiate(const Prefab& prefab, Transform* parent,
                                       std::vector<std::string>* errors) {
    return BuildRoot(prefab.document(), prefab.file(), &prefab, parent, errors);
}

// One context serves all roots and is finished after the last of them, so a reference may lead
// from one root to another, even to a later one. Roots that cannot be built are left out of the
// result, and the others are kept.
std::vector<GameObject*> PrefabBuilder::BuildScene(const Json& document, const std::string& file,
                                                   std::vector<std::string>* errors) {
    DocumentReadContext ctx(file);
    std::vector<GameObject*> roots;
    Engine& engine = Engine::Current();
    engine.BeginActivationBatch();
    Builder b;
    if (!document.is_object()) {
        ReportKind(ctx, "a scene object", document);
    } else {
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() == "$scene") continue;
            MemberScope scope(ctx, it.key());
            if (it.key() != "Roots") {
                ctx.Error(fmt::format("unknown member '{}' of a scene", it.key()));
                continue;
            }
            if (!it->is_array()) {
                ReportKind(ctx, "an array of objects", *it);
                continue;
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                MemberScope item(ctx, fmt::format("[{}]", i));
                // Nesting is back at zero for each root, but the object count runs on, so the
                // budget covers the whole scene.
                if (GameObject* go = b.Node((*it)[i], nullptr, ctx, 0)) roots.push_back(go);
            }
        }
    }
    ctx.Finish(roots);
    engine.EndActivationBatch();
    // Nested prefabs have put their errors in the builder already; the scene's own follow them.
    b.Collect(ctx);
    Report(b.errors, errors);
    return roots;
}

}  // namespace vk
