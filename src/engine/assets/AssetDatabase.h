#pragma once
// The assets of the run: loaded once from the resources by id, kept for the run, found by path or by type
// (derived types included). Also reads packaged text resources.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ResourceIndex.h"
#include "engine/base/Log.h"

namespace vk {

class ReadContext;

class AssetDatabase {
public:
    AssetDatabase() = default;
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    static AssetDatabase& Current();

    // Where the resources are; by default ResourceIndex::DefaultRoot(). Setting it reopens the index.
    void SetResourceRoot(std::filesystem::path root);
    const ResourceIndex& Index();

    // Adds an asset made in code (tests, generated data) under a path.
    Asset& Add(std::unique_ptr<Asset> asset, std::string path);
    template <typename T>
    T& Add(std::unique_ptr<T> asset, std::string path) {
        return static_cast<T&>(Add(std::unique_ptr<Asset>(std::move(asset)), std::move(path)));
    }

    // An asset already loaded or added, or null.
    Asset* Find(std::string_view path) const;
    // Loads a data asset or a prefab by id once; later calls give the same asset. Null (with an error) when
    // the resource is missing or broken.
    Asset* Load(std::string_view id);
    template <typename T>
    T* Load(std::string_view id) {
        Asset* a = Load(id);
        if (!a) return nullptr;
        auto* t = dynamic_cast<T*>(a);
        if (!t) Log::Error("Asset '{}' is a {}, not the type asked for", id, a->DebugName());
        return t;
    }
    // Every asset of type T (or derived): all such resources are loaded first, then those added in code
    // follow in the order they came.
    template <typename T>
    std::vector<T*> LoadAll() {
        LoadAllOfType(typeid(T));
        std::vector<T*> out;
        for (auto& a : _assets)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }

    // A packaged text resource by id ("localization/General_en"); nullopt when there is none.
    std::optional<std::string> LoadText(std::string_view id);
    // A resource's parsed JSON; nullopt with an error naming the file when it is missing or malformed.
    std::optional<nlohmann::json> LoadJson(std::string_view id, std::string* fileOut = nullptr);

    // Resolves "$ref" ids while data is read: ids that start with a registered prefix go to its resolver
    // (sprites, "sprites/booth#stamp"); the others are loaded as assets.
    using RefResolver = std::function<Object*(std::string_view id)>;
    static void RegisterRefResolver(std::string prefix, RefResolver resolver);
    static bool HasResolverFor(std::string_view id);
    Object* ResolveReference(std::string_view id, ReadContext& ctx, bool quietIfMissing);

    // Every load error of this run, each naming its file (and member).
    const std::vector<std::string>& Errors() const { return _errors; }
    void RecordErrors(const std::vector<std::string>& errors) { NoteErrors(errors); }

    // Frees one asset at once (its OnDestroy has run).
    void Unload(Asset& asset);

private:
    void LoadAllOfType(std::type_index type);
    Asset* LoadAsset(const ResourceEntry& entry, nlohmann::json doc);
    void NoteErrors(const std::vector<std::string>& errors);
    // A reference to an asset whose members are still being read closes a cycle: logged with the chain.
    void ReportCycle(std::string_view id);

    std::vector<std::unique_ptr<Asset>> _assets;
    std::unordered_map<std::string, Asset*> _byPath;
    std::optional<ResourceIndex> _index;
    std::optional<std::filesystem::path> _root;
    std::vector<std::string> _errors;
    std::vector<std::string> _loading;  // data assets whose members are being read, outermost first
};

}  // namespace vk
