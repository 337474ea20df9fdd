#pragma once
// The entrant who invites the inspector to a game of nine men's morris: he talks, puts the board on the
// counter at a set line of his talk, and his visit goes on only when the game has ended (its final words
// call FinishInteraction) or the player skipped it.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "contracts/IPlayingBoardGameInteraction.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class PlayingNineMensMorrisInteraction : public EntrantInteraction, public IPlayingBoardGameInteraction {
    VK_REFLECTABLE;

public:
    PlayingNineMensMorrisInteraction() = default;
    PlayingNineMensMorrisInteraction(const PlayingNineMensMorrisInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The board the entrant hands over; the visit is over once the game has finished it.
    const std::string& ItemName() const { return _itemName; }
    bool Finished() const { return _finished; }
    // The designers' picker for the item name.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }

private:
    void OnMessageShown(bool interrupted, int messageIdx);
    void GiveItem();

    int _itemMessageIdx = 0;
    bool _canGiveItem = true;
    std::string _itemName;
    int _messageIdx = 0;
    bool _hasMessageReceivedEvent = false;
    ResponseList<> _messageReceivedEvent;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    bool _itemGiven = false;
    bool _eventInvoked = false;
    bool _finished = false;
};

}  // namespace vk
