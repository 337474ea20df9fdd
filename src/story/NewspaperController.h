#pragma once
// The morning newspaper before a story day: the first of the day's candidate newspapers whose condition
// holds is printed with the day's date and a front picture (a player story under test prints its author's
// own newspaper). Its button sends the inspector to work: the booth opens, the start of the day goes to
// analytics and the day's start record to the web service's progress sync.

#include <string>
#include <vector>

#include "core/DatabaseSystem.h"
#include "core/MainStoryName.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "story/ConditionalDailyNewspaper.h"
#include "story/NewspaperView.h"

namespace vk {

struct ConditionalNewspaperSaveData;

class NewspaperController : public Component {
    VK_REFLECTABLE;

public:
    struct StoryConditionalDailyNewspapers {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
        std::vector<Ref<ConditionalDailyNewspaperList>> List;  // by day index
    };

    NewspaperController() = default;
    NewspaperController(const NewspaperController&) = default;

    // Chooses and prints the newspaper of the day variable's day.
    void ShowNewspaper();
    void OnWalkToWorkClicked();
    void LogAnalyticsEvent();
    // Queues the day's start record for the web service.
    void SaveStoryProgress();
    static DailyNewspaperContent LoadDailyNewspaperYS(const ConditionalNewspaperSaveData& record);
    // The start-money bucket of the analytics events ("{0}_day{1}_StartMoney_50_75"); empty below 0.
    static std::string StartMoneyBucketEvent(int money);

    Ref<DateContainer> _originDate;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _currentStoryLineIdx;
    std::vector<std::string> _mainImageSprites;
    std::vector<StoryConditionalDailyNewspapers> _storyNewspapers;
    std::vector<Ref<ConditionalDailyNewspaperList>> _casualNewspaperList;
    Ref<NewspaperView> _newspaperView;
    Ref<DatabaseSystem> _databaseSystem;
    Ref<GameObject> _gibrishNonePerfaRoot;
    Ref<GameObject> _gibrishPerfaRoot;
    Ref<SoundObject> _newsPaperSound;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int DayNumber() const { return _dayNumber ? _dayNumber->Value : 0; }
    int StoryLine() const { return _currentStoryLineIdx ? _currentStoryLineIdx->Value : 0; }
    // The day lists of the running mode; null when the data has none for it.
    const std::vector<Ref<ConditionalDailyNewspaperList>>* ModeNewspapers() const;
    void Print(const DailyNewspaperContent& content) const;
};

}  // namespace vk
