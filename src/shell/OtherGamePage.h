#pragma once
// The menu's page of the maker's other games: one frame per game, each opening that game's page for the
// platform (the desktop opens the maker's web site) after a design event named after the game.

#include <string>
#include <vector>

#include "contracts/IBackOperation.h"
#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// One promoted game: its design event and the setting keys of its links.
struct OtherGameEntry {
    std::string EventName;
    std::string StoreLinkKey;  // the phone store page (or sign-up page)
};

class OtherGamePage : public BaseSingleton<OtherGamePage>, public IBackOperation {
    VK_REFLECTABLE;

public:
    void Show();
    SectionState BackKeyState() const override { return SectionState::OtherGames; }
    void BackBtnClicked() override;
    // A game's frame was clicked (its index in `_games`).
    void GameClicked(int index);

    Ref<GameObject> _pageRoot;
    std::vector<OtherGameEntry> _games;
};

}  // namespace vk
