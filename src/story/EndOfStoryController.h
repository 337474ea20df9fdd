#pragma once
// The end-of-story section: picks the pages of the ending raised for the running story (or casual mode),
// hands them to the presenter, quiets the day's result screen and music and reports the ending.

#include <string>

#include <optional>
#include <vector>

#include "contracts/GameEndingType.h"
#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "story/EndOfStoryData.h"
#include "story/EndingPresenter.h"

namespace vk {

class EndOfStoryController : public Component {
    VK_REFLECTABLE;

public:
    EndOfStoryController() = default;
    EndOfStoryController(const EndOfStoryController&) = default;

    void StartToShow(GameEndingType gameEndingType);
    void OnShownCompletely();
    // The finish button: back to the first menu.
    void BackToMenu();

    // The ending being shown; none before the first or after an ending without pages.
    const EndOfStoryData* ShownEnding() const { return _endOfStoryData ? &*_endOfStoryData : nullptr; }
    // "Ending_<ending>_<story>", as analytics and attribution are told.
    static std::string EndingEventName(GameEndingType ending, MainStoryName story);

    std::vector<StoryEndOfStoryData> StoryEndOfStories;
    std::vector<EndOfStoryData> _endOfStories_Casual;
    Ref<EndingPresenter> _endingPresenter;
    Ref<GameObject> EndingPresentorObj;
    Ref<GameObject> _endOfStoryCanvas;
    ResponseList<> _shownCompletelyEvent;
    Ref<IntVariable> _dayNumber;

private:
    std::optional<EndOfStoryData> _endOfStoryData;
};

}  // namespace vk
