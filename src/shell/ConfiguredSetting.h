#pragma once
// A value of the build configuration's service settings (links, promoted games, event names), or empty.

#include <string>

#include "core/GameConfig.h"

namespace vk::shell {

inline std::string ConfiguredSetting(const std::string& key) {
    const GameConfig* config = GameConfig::GetInstance();
    if (!config) return {};
    auto it = config->ServiceSettings.find(key);
    return it == config->ServiceSettings.end() ? std::string() : it->second;
}

}  // namespace vk::shell
