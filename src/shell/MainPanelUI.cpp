/*
 * Picks which promotion box is visible and handles the clicks on them. Each enabling of the panel
 * runs UpdateUI, which compares the click count with the limit; a click goes through Promote,
 * which counts it, logs its event and opens its link. The count is static, so it outlives the
 * panel object and a new panel continues from it.
 */
#include "shell/MainPanelUI.h"

#include <string>

#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/AnalyticsManager.h"
#include "online/LinkOpener.h"
#include "shell/ConfiguredSetting.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(MainPanelUI, Component, _clickLimit, _gunPicture, _banner, _generalBox, _perfaBox, _otherGameBox);
VK_METHODS(MainPanelUI, GeneralBoxClicked, BannerClicked, OtherGameBoxClicked);

namespace {
// Initializing this constant registers the hook; the comma expression then yields true. The hook
// is needed because a static count would otherwise carry over an engine reset.
const bool kResetHook = (Engine::AddResetHook([] { MainPanelUI::CurVideoAdsClickCount = 0; }), true);

}  // namespace

void MainPanelUI::OnEnable() {
    UpdateUI();
}

void MainPanelUI::UpdateUI() {
    shell::SetShown(_generalBox, false);
    shell::SetShown(_perfaBox, false);
    shell::SetShown(_otherGameBox, false);
    const GameConfig* config = GameConfig::GetInstance();
    // This build shows its own two boxes whatever the click count is.
    if (config && config->ForPerFaMarket) {
        shell::SetShown(_perfaBox, true);
        shell::SetShown(_otherGameBox, true);
        return;
    }
    if (CurVideoAdsClickCount < _clickLimit)
        ActiveNonePerfaBoxAds();
    else
        ActiveGunPicture();
}

void MainPanelUI::ActiveNonePerfaBoxAds() {
    shell::SetShown(_generalBox, true);
    shell::SetShown(_perfaBox, false);
    shell::SetShown(_otherGameBox, false);
    shell::SetShown(_banner, false);
    shell::SetShown(_gunPicture, false);
}

void MainPanelUI::ActiveGunPicture() {
    shell::SetShown(_generalBox, false);
    shell::SetShown(_perfaBox, false);
    shell::SetShown(_otherGameBox, false);
    shell::SetShown(_banner, false);
    shell::SetShown(_gunPicture, true);
}

void MainPanelUI::Promote(const char* game, bool counts) {
    // The count is raised before the comparison: with a limit of 2, the first click gives 1 and
    // keeps the box, the second gives 2 and shows the gun picture. For a box that does not count,
    // the test stops at the first operand and the number stays the same.
    if (counts && ++CurVideoAdsClickCount >= _clickLimit) ActiveGunPicture();
    const std::string prefix = std::string("promo/") + game;
    if (AnalyticsManager* analytics = AnalyticsManager::GetInstance()) {
        const std::string event = shell::ConfiguredSetting(prefix + "/event");
        // A game without a configured event name is not logged, but its link still opens.
        if (!event.empty()) analytics->DesignAnalytics().LogDesignEvent(event);
    }
    const std::string link = shell::ConfiguredSetting(prefix + "/link");
    if (link.empty())
        Log::Warning("[Menu] no store page is configured for {}", game);
    else
        LinkOpener::Open(link);
}

void MainPanelUI::GeneralBoxClicked() {
    Promote("general", true);
}
void MainPanelUI::BannerClicked() {
    Promote("banner", true);
}
void MainPanelUI::OtherGameBoxClicked() {
    Promote("other", false);
}

}  // namespace vk
