#include "engine/assets/AssetDatabase.h"

#include <algorithm>

#include "engine/Engine.h"

namespace vk {

AssetDatabase& AssetDatabase::Current() { return Engine::Current().Assets(); }

AssetDatabase::~AssetDatabase() {
    while (!_assets.empty()) _assets.pop_back();
}

Asset& AssetDatabase::Add(std::unique_ptr<Asset> asset, std::string path) {
    asset->SetPath(std::move(path));
    _assets.push_back(std::move(asset));
    Asset& ref = *_assets.back();
    ref.OnEnable();
    return ref;
}

Asset* AssetDatabase::Find(std::string_view path) const {
    for (auto& a : _assets)
        if (a->path() == path) return a.get();
    return nullptr;
}

void AssetDatabase::Unload(Asset& asset) {
    auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& p) { return p.get() == &asset; });
    if (it == _assets.end()) return;
    auto owned = std::move(*it);
    _assets.erase(it);
}

}  // namespace vk
