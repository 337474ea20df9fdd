/*
 * Turns resource ids into live assets that it owns. Load looks in the path table first, then goes
 * through the index, reads and parses the file, and builds either a prefab or a registered asset
 * type. Reading an asset's members can come back in through ResolveReference and load further
 * assets, so an asset is registered before its members are read and the stack of ids in progress
 * shows cycles. Failures end as null results and lines in the run's error list, not as exceptions.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/assets/DocumentReadContext.h"
#include "engine/assets/Prefab.h"
#include "engine/base/JsonOversizedNumbers.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonNesting.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {
// Built on first use, so even a registration made during static initialization finds it
// constructed. It is shared by every database of the process.
std::vector<std::pair<std::string, AssetDatabase::RefResolver>>& Resolvers() {
    static std::vector<std::pair<std::string, AssetDatabase::RefResolver>> resolvers;
    return resolvers;
}
// The earliest registered prefix that matches wins, not the longest: with "sprites/" registered
// before "sprites/booth", the id "sprites/booth#stamp" goes to the first.
const AssetDatabase::RefResolver* ResolverFor(std::string_view id) {
    for (auto& [prefix, fn] : Resolvers())
        if (id.substr(0, prefix.size()) == prefix) return &fn;
    return nullptr;
}
// Members are read recursively; one nested deeper than any record could be would exhaust the stack, so it
// is reported and left out, and the member keeps its default.
void DropOverDeepMembers(nlohmann::json& fields, ReadContext& ctx) {
    for (auto it = fields.begin(); it != fields.end();) {
        if (JsonNestingDepth(it.value()) <= kMaxJsonNesting) {
            ++it;
            continue;
        }
        MemberScope scope(ctx, it.key());
        ctx.Error(
            fmt::format("nested more than {} levels deep; the member keeps its default", kMaxJsonNesting));
        // erase gives the iterator after the removed member, so only kept members advance by
        // increment.
        it = fields.erase(it);
    }
}
}  // namespace

AssetDatabase& AssetDatabase::Current() {
    return Engine::Current().Assets();
}

// Assets are freed one at a time from the back, newest first, while the other tables still exist.
// The vector's own destructor promises no such order.
AssetDatabase::~AssetDatabase() {
    while (!_assets.empty()) _assets.pop_back();
}

void AssetDatabase::SetResourceRoot(std::filesystem::path root) {
    _root = std::move(root);
    // Only the index is dropped, to be opened again on next use. Assets already loaded stay and
    // are still found by path.
    _index.reset();
}

const ResourceIndex& AssetDatabase::Index() {
    if (!_index) _index = ResourceIndex::Open(_root ? *_root : ResourceIndex::DefaultRoot());
    return *_index;
}

// The path table keeps the first asset under a path; a second one is owned and listed by LoadAll,
// but Find goes on giving the first. OnEnable comes last so that it can already find the asset,
// and the reference stays valid if OnEnable adds more, because the vector holds pointers.
Asset& AssetDatabase::Add(std::unique_ptr<Asset> asset, std::string path) {
    asset->SetPath(path);
    _assets.push_back(std::move(asset));
    Asset& ref = *_assets.back();
    if (!path.empty()) _byPath.emplace(std::move(path), &ref);
    ref.OnEnable();
    return ref;
}

Asset* AssetDatabase::Find(std::string_view path) const {
    auto it = _byPath.find(std::string(path));
    return it == _byPath.end() ? nullptr : it->second;
}

void AssetDatabase::NoteErrors(const std::vector<std::string>& errors) {
    _errors.insert(_errors.end(), errors.begin(), errors.end());
}

std::optional<std::string> AssetDatabase::LoadText(std::string_view id) {
    const ResourceEntry* e = Index().Find(id);
    if (!e) return std::nullopt;
    std::ifstream in(Index().PathOf(*e), std::ios::binary);
    if (!in) {
        Log::Error("Resources: '{}' is listed but cannot be read", e->file);
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<nlohmann::json> AssetDatabase::LoadJson(std::string_view id, std::string* fileOut) {
    const ResourceEntry* e = Index().Find(id);
    if (!e) {
        std::string line = fmt::format("{}: no such resource", id);
        Log::Error("{}", line);
        _errors.push_back(line);
        return std::nullopt;
    }
    if (fileOut) *fileOut = e->file;
    auto text = LoadText(id);
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    auto doc = nlohmann::json::parse(WithOversizedNumbersNulled(std::move(*text), e->file), nullptr, false);
    if (doc.is_discarded()) {
        std::string line = fmt::format("{}: the file is not valid JSON", e->file);
        Log::Error("{}", line);
        _errors.push_back(line);
        return std::nullopt;
    }
    return doc;
}

Asset* AssetDatabase::Load(std::string_view id) {
    if (Asset* a = Find(id)) return a;
    std::string file;
    auto doc = LoadJson(id, &file);
    if (!doc) return nullptr;
    // LoadJson has just found this id in the index, so the entry is not null.
    return LoadAsset(*Index().Find(id), std::move(*doc));
}

Asset* AssetDatabase::LoadAsset(const ResourceEntry& entry, nlohmann::json doc) {
    const std::string file(entry.file), id(entry.id);
    DocumentReadContext ctx(file);
    std::unique_ptr<Asset> asset;
    // The prefab key is tested first, so a file with both "$prefab" and "$asset" becomes a prefab.
    if (doc.is_object() && doc.contains("$prefab")) {
        auto prefab = std::make_unique<Prefab>();
        prefab->SetDocument(std::move(doc), file);
        asset = std::move(prefab);
    } else if (auto type = doc.is_object() ? doc.find("$asset") : doc.end();
               type != doc.end() && type->is_string()) {
        const TypeInfo* info = TypeRegistry::Instance().Find(type->get<std::string>());
        const TypeInfo* assetInfo = TypeRegistry::Instance().Find<Asset>();
        if (!info) {
            ctx.Error(fmt::format("unknown type '{}'", type->get<std::string>()));
        } else if (!info->DerivesFrom(*assetInfo) || !info->create) {
            ctx.Error(fmt::format("the type '{}' is not an asset that data can make", info->name));
        } else {
            std::unique_ptr<Object> made = info->create();
            // The cast relies on the DerivesFrom check above.
            asset.reset(static_cast<Asset*>(made.release()));
            // Registered before its members are read, so references that lead back to it find it.
            asset->SetPath(id);
            // The raw pointer outlives the move and any growth of the vector while nested
            // references load more assets.
            Asset* raw = asset.get();
            _assets.push_back(std::move(asset));
            _byPath.emplace(id, raw);
            doc.erase("$asset");
            DropOverDeepMembers(doc, ctx);
            _loading.push_back(id);
            // Pops the id however the block is left, an exception included, so a finished asset is
            // never taken for part of a cycle.
            struct Loaded {
                std::vector<std::string>& loading;
                ~Loaded() { loading.pop_back(); }
            } loaded{_loading};
            // The cast to void gives the start of the most derived object, which is what the type
            // info describes; it can differ from the Asset address.
            ReadRecordFields(*info, const_cast<void*>(dynamic_cast<const void*>(raw)), doc, ctx);
            // A data asset has no objects of its own, so with no roots each "$obj" reference in it
            // is reported as unresolved.
            ctx.Finish({});
            NoteErrors(ctx.Errors());
            raw->OnEnable();
            return raw;
        }
    } else {
        ctx.Error("not an asset: the file has no \"$asset\" type nor \"$prefab\"");
    }
    NoteErrors(ctx.Errors());
    if (!asset) return nullptr;
    return &Add(std::move(asset), id);
}

// The index already tells kind and type, so files of other types are not parsed. Asking for Asset
// itself takes in the prefabs too.
void AssetDatabase::LoadAllOfType(std::type_index type) {
    const TypeInfo* want = TypeRegistry::Instance().Find(type);
    if (!want) return;
    for (const ResourceEntry& e : Index().Entries()) {
        bool match = false;
        if (e.kind == "asset") {
            const TypeInfo* t = TypeRegistry::Instance().Find(e.assetType);
            match = t && t->DerivesFrom(*want);
        } else if (e.kind == "prefab") {
            match = TypeRegistry::Instance().Find<Prefab>()->DerivesFrom(*want);
        }
        if (match) Load(e.id);
    }
}

// Registering a prefix again replaces its resolver but keeps its place in the search order.
void AssetDatabase::RegisterRefResolver(std::string prefix, RefResolver resolver) {
    for (auto& [p, fn] : Resolvers())
        if (p == prefix) {
            fn = std::move(resolver);
            return;
        }
    Resolvers().emplace_back(std::move(prefix), std::move(resolver));
}

bool AssetDatabase::HasResolverFor(std::string_view id) {
    return ResolverFor(id) != nullptr;
}

// A matching resolver has the last word, with no fallback to assets. The loaded assets are
// searched before Load is called because that is where a cycle shows. The quiet flag silences only
// the error put in the context; a file that fails to load is still recorded by Load.
Object* AssetDatabase::ResolveReference(std::string_view id, ReadContext& ctx, bool quietIfMissing) {
    if (const RefResolver* r = ResolverFor(id)) {
        Object* o = (*r)(id);
        if (!o && !quietIfMissing) ctx.Error(fmt::format("unresolved reference '{}'", id));
        return o;
    }
    if (Asset* a = Find(id)) {
        ReportCycle(id);
        return a;
    }
    const ResourceEntry* e = Index().Find(id);
    if (!e) {
        if (!quietIfMissing) ctx.Error(fmt::format("unresolved reference '{}': no such resource", id));
        return nullptr;
    }
    Asset* a = Load(id);
    if (!a && !quietIfMissing)
        ctx.Error(fmt::format("unresolved reference '{}': the resource does not load", id));
    return a;
}

// With A, B and C being read and C referring to B, the search stops at B and the chain reads "B ->
// C -> B"; A is not part of it. An id that is not being read is no cycle.
void AssetDatabase::ReportCycle(std::string_view id) {
    auto first = std::find(_loading.begin(), _loading.end(), id);
    if (first == _loading.end()) return;
    std::string chain;
    for (auto it = first; it != _loading.end(); ++it) chain += *it + " -> ";
    chain += id;
    Log::Warning(
        "Resources: the data assets refer to each other in a cycle ({}); '{}' is handed out before its "
        "own members are read",
        chain, id);
}

void AssetDatabase::Unload(Asset& asset) {
    auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& p) { return p.get() == &asset; });
    if (it == _assets.end()) return;
    // Another asset may hold the same path, so the entry goes only if it points to this one.
    if (auto byPath = _byPath.find(asset.path()); byPath != _byPath.end() && byPath->second == &asset)
        _byPath.erase(byPath);
    // The asset is moved out first and dies at the end of the function, when neither table
    // mentions it any more.
    auto owned = std::move(*it);
    _assets.erase(it);
}

}  // namespace vk
