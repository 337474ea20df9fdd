#pragma once
// The app's page in the store it is sold through: only the Persian-market builds have one (their market's
// page setting followed by the package id); empty otherwise.

#include <string>

#include "core/GameConfig.h"

namespace vk {

inline std::string StoreLink() {
    const GameConfig* config = GameConfig::GetInstance();
    if (!config || !config->ForPerFaMarket) return {};
    const int market = static_cast<int>(config->ChosenPerfaMarket);
    if (market < 0 || market > 2) return {};
    const auto setting = [config](const std::string& key) {
        auto it = config->ServiceSettings.find(key);
        return it == config->ServiceSettings.end() ? std::string() : it->second;
    };
    const std::string page = setting("links/store/perfa_market_" + std::to_string(market));
    return page.empty() ? std::string() : page + setting("package_id");
}

}  // namespace vk
