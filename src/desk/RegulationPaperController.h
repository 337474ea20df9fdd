#pragma once
// Builds the day's regulation letter when the booth opens: the letter of the mode and day (a test-played
// player story's own letter), its pages from the templates, the date, and both forms on the desk; takes it
// away when the booth closes.

#include <memory>
#include <vector>

#include "core/GameEventChannels.h"
#include "desk/RegulationPageData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class DateContainer;
class IntVariable;
class RegulationPageView;
class Transform;
struct OfficialLetterSaveData;

class RegulationPaperController : public Component {
    VK_REFLECTABLE;

public:
    RegulationPaperController() = default;
    RegulationPaperController(const RegulationPaperController&) = default;

    // A player story's letter: its first page, then one rules page per further text.
    OfficialRegulationData* LoadYSOfficialLetter(const OfficialLetterSaveData& letter);
    const std::vector<Ref<RegulationPageView>>& PageViews() const { return _pageViewList; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OfficialRegulationData* ChooseLetter();
    void RaiseItemsChanged(ItemChangeType change);

    Ref<RegulationPageDatabase> _regulationPageDatabase;
    std::vector<StoryRegulationPaper> _storyRegulationPapers;
    std::vector<Ref<OfficialRegulationData>> _casualDailyOfficialRegulation;
    Ref<OfficialRegulationData> _endlessDailyOfficialRegulation;
    Ref<GameObject> _pageRoot;
    Ref<GameObject> _smallRegulationPaper;
    Ref<GameObject> _regulationPaper;
    Ref<IntVariable> _dayNumber;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> _rightPoint;  // designer field; not used
    Ref<ItemsChangedGameEvent> _itemsChangedEvent;
    Ref<DateContainer> _originDate;
    Ref<RegulationPageData> _defaultPage;  // shown when the day's letter yields no page

    RunTime<std::vector<Ref<RegulationPageView>>> _pageViewList;
    // The player story's letter and its pages, made here and kept for the day.
    RunTime<std::vector<std::unique_ptr<Asset>>> _madeAssets;
};

}  // namespace vk
