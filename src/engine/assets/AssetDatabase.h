#pragma once
// The assets of the run: loaded once, kept for the run, found by path or by type (derived types included).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace vk {

class AssetDatabase {
public:
    AssetDatabase() = default;
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    static AssetDatabase& Current();

    // Adds an asset made in code (tests, generated data) under a path.
    Asset& Add(std::unique_ptr<Asset> asset, std::string path);
    template <typename T>
    T& Add(std::unique_ptr<T> asset, std::string path) {
        return static_cast<T&>(Add(std::unique_ptr<Asset>(std::move(asset)), std::move(path)));
    }

    Asset* Find(std::string_view path) const;
    // Every loaded asset of type T, in the order they were added.
    template <typename T>
    std::vector<T*> LoadAll() const {
        std::vector<T*> out;
        for (auto& a : _assets)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }

    // Frees one asset at once (its OnDestroy has run).
    void Unload(Asset& asset);

private:
    std::vector<std::unique_ptr<Asset>> _assets;
};

}  // namespace vk
