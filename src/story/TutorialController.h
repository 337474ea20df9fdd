#pragma once
// The first days' tutorial: the chains of steps per day, for casual mode and for each main story. It answers
// which steps a day holds from the chain list it picked for the running mode when it was enabled. The steps
// themselves are not built yet, so no chain runs and CurTutorial stays null.

#include <vector>

#include "booth/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/Variables.h"
#include "engine/object/Transform.h"

namespace vk {

// The chain of one day, in the order its steps run.
struct DayTutorial {
    int Day = 0;  // 0-based day index
    std::vector<TutorialData> ChainTutorialDataList;
};

struct StoryDayTutorials {
    vk::MainStoryName MainStoryName = vk::MainStoryName::Ristova;
    std::vector<DayTutorial> List;
};

class TutorialController : public BaseSingleton<TutorialController>, public ITutorialController {
    VK_REFLECTABLE;

public:
    bool HasTutorial(TutorialType type, int day) const override;
    bool HasAnyTutorial(int day) const override;
    ITutorial* CurTutorial() const override { return _curTutorial.Get(); }
    const TutorialData* CurTutorialData() const override {
        return _hasCurTutorialData ? &_curTutorialData : nullptr;
    }
    void SkipTutorial() override;
    Transform* DailyLetterTutorialPoint() const override { return _dailyLetterTutorialPoint.Get(); }
    Transform* RefbookTutorialPoint() const override { return _refbookTutorialPoint.Get(); }

    // Called by the outside view when the day opening has ended.
    void StartTutorialAtTheBeginningOfTheDay();

    // The designer's chains; exposed for tests and tools.
    std::vector<DayTutorial> _casualDayTutorialList;
    std::vector<StoryDayTutorials> _storyDayTutorialsList;

protected:
    void OnEnable() override;

private:
    const DayTutorial* FindDayTutorial(int day) const;

    Ref<IntVariable> _dayNumber;
    Ref<Transform> _dailyLetterTutorialPoint;
    Ref<Transform> _refbookTutorialPoint;

    // The chain list of the running mode, picked when enabled.
    std::vector<DayTutorial> _tutorialList;
    Ref<ITutorial> _curTutorial;
    TutorialData _curTutorialData;
    bool _hasCurTutorialData = false;
    bool _skipTutorial = false;
};

}  // namespace vk
