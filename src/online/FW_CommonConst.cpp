/*
 * Works out the service's base address: the run's own address comes first, then the build setting.
 */
#include "online/FW_CommonConst.h"

#include <utility>

#include "core/GameConfig.h"
#include "engine/Engine.h"

namespace vk {

namespace {
std::string g_runBaseUrl;
// Registered during static initialisation, so that an engine reset drops the run's address and the
// next run does not inherit it.
const bool kResetHook = (Engine::AddResetHook([] { g_runBaseUrl.clear(); }), true);
}  // namespace

std::string FW_CommonConst::BaseUrl() {
    // A copy, so the trimming below leaves the stored address as given.
    std::string url = g_runBaseUrl;
    if (url.empty()) {
        if (const GameConfig* config = GameConfig::GetInstance()) {
            auto it = config->ServiceSettings.find(BaseUrlSetting);
            if (it != config->ServiceSettings.end()) url = it->second;
        }
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

void FW_CommonConst::SetRunBaseUrl(std::string url) {
    g_runBaseUrl = std::move(url);
}

}  // namespace vk
