/*
 * Opens and closes the page of promoted games and handles a click on one of them. Show also sets
 * the back button's state to this page. A click is checked against the list, reported to analytics
 * under that entry's event name, and then opens one configured site, the same for each entry.
 */
#include "shell/OtherGamePage.h"

#include "core/IAnalyticsManager.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/LinkOpener.h"
#include "shell/ConfiguredSetting.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(OtherGameEntry, OtherGameEntry, EventName, StoreLinkKey);
VK_TYPE(OtherGamePage, Component, _pageRoot, _games);
VK_METHODS(OtherGamePage, Show, BackBtnClicked, GameClicked);

void OtherGamePage::Show() {
    shell::SetShown(_pageRoot, true);
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::OtherGames);
}

void OtherGamePage::BackBtnClicked() {
    shell::SetShown(_pageRoot, false);
}

void OtherGamePage::GameClicked(int index) {
    // The negative test comes first because the cast would turn -1 into a huge number. With three
    // games, 0 to 2 are accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= _games.size()) {
        Log::Error("[OtherGames] no promoted game {}", index);
        return;
    }
    const OtherGameEntry& game = _games[static_cast<std::size_t>(index)];
    // Without an analytics service the event is skipped and the link still opens.
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent(game.EventName);
    // The desktop build opens the maker's web site, as a phone without the store would.
    const std::string link = shell::ConfiguredSetting("links/publisher_site");
    if (link.empty())
        Log::Warning("[OtherGames] no link is configured for links/publisher_site");
    else
        LinkOpener::Open(link);
}

}  // namespace vk
