#pragma once
// The entrant who only talks: his first conversation plays, and may put one item on the counter or fire a
// response at set lines of it. The visit goes on when the talk ends (at once when he has nobody to talk
// with). The day manager builds a player-story person without papers from a template with this.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class TalkingInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TalkingInteraction() = default;
    TalkingInteraction(const TalkingInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }

private:
    // At the first report of a line, also on a skip; a talk cut off before the line gives nothing.
    void OnMessageShown(int messageIdx);

    bool _hasMessageReceivedEvent = false;
    int _messageIdx = 0;
    ResponseList<> _messageIdxReceivedEvent;
    bool _canGiveItem = false;
    int _itemMessageIdx = 0;
    std::string _itemName;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    bool _itemGiven = false;
    bool _responseFired = false;
    bool _finished = false;
};

}  // namespace vk
