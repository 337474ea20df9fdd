#pragma once
// The first days' tutorial: once the day opening outside has ended, the controller runs the day's chain of
// steps one after another (casual mode's chains, or the running story's), each a step component added to
// this object while it runs. The skip button ends the chain. It answers which steps a day holds from the
// chain list it picked for the running mode when it was enabled, so it must be enabled before the
// regulation letter, the reference book and the outside view ask.

#include <string>
#include <vector>

#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/TextView.h"
#include "core/Variables.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "story/TutorialObjects.h"

namespace vk {

class Tutorial;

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
    // Analytics of the tutorial are sent for the first five days only.
    static constexpr int maxDayAllowedTutorialLog = 4;

    TutorialController() = default;
    TutorialController(const TutorialController&) = default;

    bool HasTutorial(TutorialType type, int day) const override;
    bool HasAnyTutorial(int day) const override;
    ITutorial* CurTutorial() const override;
    const TutorialData* CurTutorialData() const override {
        return _hasCurTutorialData ? &_curTutorialData : nullptr;
    }
    void SkipTutorial() override;
    Transform* DailyLetterTutorialPoint() const override { return _dailyLetterTutorialPoint.Get(); }
    Transform* RefbookTutorialPoint() const override { return _refbookTutorialPoint.Get(); }

    // The outside view, when the day opening has ended: the day's chain starts a second later.
    void StartTutorialAtTheBeginningOfTheDay();
    // Builds and starts one step; null for a kind without a step.
    Tutorial* InitAndStartTutorial(const TutorialData& data);
    // The kind of the step started last (None before the first); set before the step is built, which reads
    // it.
    vk::TutorialType StartedTutorialType() const { return _startedTutorialType; }

    // The instruction of the running step, or null when none shows.
    const TextView* Instruction() const;

    // The running step as the step class (null between steps and when no chain runs).
    Tutorial* CurTutorialStep() const { return _curTutorial.Get(); }
    bool ChainRunning() const { return _chainRunning; }
    const TutorialCommonObjects& CommonObjectsOfScene() const { return CommonObjects; }

    // The designer's chains; exposed for tests and tools.
    std::vector<DayTutorial> _casualDayTutorialList;
    std::vector<StoryDayTutorials> _storyDayTutorialsList;
    std::vector<TutorialObjects> _tutorialObjectsList;
    TutorialCommonObjects CommonObjects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Adds a step of kind T to this object, hands it the shared overlays and initialises it.
    template <typename T, typename InitStep>
    T* AddStep(InitStep&& init) {
        T* step = gameObject().AddComponent<T>();
        step->SetCommonObjects(CommonObjects);
        init(*step);
        return step;
    }
    Routine IEStartTutorial();
    const DayTutorial* FindDayTutorial(int day) const;
    TutorialObjects ObjectsOf(TutorialType type) const;
    int Day() const { return _dayNumber ? _dayNumber->Value : 0; }
    // A step reads the papers of its day: a letter of one page cannot be leafed to its end, so its step is
    // the one that waits for a tap on the letter.
    TutorialData FitToTheDesk(const TutorialData& data) const;
    void ShowInstruction(const TutorialObjects& record);
    void HideInstruction();
    // The started, finished and skip events of the first days (not while a player story is tested).
    void SendTutorialEvent(const char* what, bool everyService) const;

    Ref<IntVariable> _dayNumber;
    Ref<GameObject> _dailyLetter;  // the regulation letter's desk form
    Ref<GameObject> _refbook;      // the reference book's desk form
    Ref<Transform> _dailyLetterTutorialPoint;
    Ref<Transform> _refbookTutorialPoint;
    Ref<Transform> _documentOnSmallDeskPoint;  // parent of the counter forms
    Ref<Transform> _documentOnLargDeskPoint;   // parent of the desk forms
    Ref<Transform> _room;                      // parent of the hand cursor
    Ref<Transform> _tutorialRightTargetPoint;  // where the cursor takes a paper onto the desk
    Ref<Transform> _tutorialLeftTargetPoint;
    Ref<Transform> _entrantPoint;  // where the cursor hands a paper back
    Ref<Prefab> _handCursorTemplate;
    Ref<GameObject> _stampApproveButtonTutorialParent;
    std::vector<Ref<SpriteRenderer>> _fadingStampApproveButtonTutorialSRList;
    Ref<GameObject> _stampDenyButtonTutorialParent;
    std::vector<Ref<SpriteRenderer>> _fadingStampDenyButtonTutorialSRList;
    Ref<Prefab> _uITutrialButtonParentTemplate;
    Ref<Prefab> _otherColumnUITutrialButtonParentTemplate;
    Ref<GameObject> _instructionPanel;  // shown with the running step's instruction
    Ref<TextView> _instructionText;

    // The chain list of the running mode, picked when enabled.
    std::vector<DayTutorial> _tutorialList;
    Ref<Tutorial> _curTutorial;
    TutorialData _curTutorialData;
    bool _hasCurTutorialData = false;
    vk::TutorialType _startedTutorialType = vk::TutorialType::None;
    bool _skipTutorial = false;
    bool _chainRunning = false;
    bool _isTestingYourStory = false;
    bool _isCasual = false;
    MainStoryName _mainStoryName = MainStoryName::Ristova;
};

}  // namespace vk
