// The day manager's first role: choosing and setting up the day's script.

#include "booth/MyGameManager.h"
#include "booth/MyGameManagerHelpers.h"

#include <algorithm>

#include "contracts/IClock.h"
#include "contracts/IClockController.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IDecideSideEffectController.h"
#include "contracts/IPassportModifierSystem.h"
#include "contracts/ISessionTimeManager.h"
#include "contracts/IYSRegulationsLoader.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/ISettingController.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"
#include "papers/PassportTemplateObjList.h"
#include "papers/RequiredDocumentsInDay.h"
#include "papers/StorySaveData.h"

namespace vk {

using StoryContainerData = MyGameManager::StoryContainerData;

using namespace daymanager;

// ---- Setting up a day ----

void MyGameManager::OnEnable() {
    // The result is not needed here: each failed setup leaves _curDayContainer null, and the
    // day-end checks treat a null script as a finished day.
    SetUpDay();
}

void MyGameManager::OnDisable() {
    DestroyCurrentEntrant();
}

// Gives callers a pointer into the container, which keeps ownership. EnsureCopied must come before
// the address is taken, because callers write through it: the endless mode sets the time rule and
// a player's story refills the entrant list.
std::vector<DayContainer>* MyGameManager::ScriptsOf(const Ref<StoryContainer>& container, const char* mode) {
    StoryContainer* c = container.Get();
    if (!c) {
        Log::Error("The booth has no day scripts for the {} mode", mode);
        return nullptr;
    }
    c->EnsureCopied();
    return &c->DayContainers;
}

// Chooses the day's script by running mode, then resets everything that one day could leave behind
// for the next. The choice comes first because the clock, the wanted looks and the rules depend on
// it. It returns false, with the later resets not done, when no script can be found.
bool MyGameManager::SetUpDay() {
    // Cleared before anything can fail, so a failed setup cannot leave the previous day's script
    // in use.
    _curDayContainer = nullptr;
    _dayContainers = nullptr;
    _dayEnded = false;
    // The booth is the screen in front: the back key pauses it from the first moment.
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::MainSection_Booth);
    if (ISettingController* settings = FindSceneService<ISettingController>()) settings->UpdateDate();
    _customEntrantYSIdx = 0;
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    _isCasualMode = _isEndlessMode = false;
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    const int day = DayNumber();
    RequiredDocumentsInDay* required = _requiredDocuments.Get();

    // The order of the branches sets the priority: a player's story under test comes before the
    // casual mode, then the endless mode, and the main story takes what is left.
    if (_isTestingYourStory) {
        Log::Info("your story");
        if (!ChoosePlayerStoryDay()) return false;
    } else if (mode.IsCasual) {
        Log::Info("casual mode");
        _isCasualMode = true;
        _dayContainers = ScriptsOf(_casualStoryContainer, "casual");
        // A day beyond the casual scripts is a content error: no day is set up.
        if (!_dayContainers || day < 0 || static_cast<std::size_t>(day) >= _dayContainers->size()) {
            Log::Error("_dayNumber.Value {} is greater then _dayContainers.Length {}", day,
                       _dayContainers ? _dayContainers->size() : 0);
            return false;
        }
        _curDayContainer = &(*_dayContainers)[static_cast<std::size_t>(day)];
        if (required) required->LoadCasualRequiredDocuments();
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        // Reads _curDayContainer without a null check, so it has to follow the line that chooses
        // the script.
        StoryDataStep();
        DaysActivation = _functionalitiesDayNumberActivations_Casual;
        _entrantCanEnterConditionList = _entrantCanEnterConditionList_Casual;
    } else if (mode.IsEndless()) {
        Log::Info("endless mode");
        _isEndlessMode = true;
        _endlessType = mode.EndlessType;
        _subEndlessType = mode.SubEndlessType;
        _dayContainers = ScriptsOf(_endlessStoryContainer, "endless");
        if (!_dayContainers || _dayContainers->empty()) {
            Log::Error("The endless mode has no day script");
            return false;
        }
        _curDayContainer = &_dayContainers->front();
        if (required) required->LoadEndlessRequiredDocuments();
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        StoryDataStep();
        DaysActivation = _functionalitiesDayNumberActivations_Endless;
        _entrantCanEnterConditionList = _entrantCanEnterConditionList_Endless;
        // Overrides whatever rule the script holds. A timed run needs the clock; the other types
        // get the quota rule, which hides the clock and shows the counter. The quota does not end
        // such a run on an exit, because endless exits are judged by
        // CheckGameFinishedAtEndlessMode.
        _curDayContainer->WorkingTimeType =
            _endlessType == EndlessType::LimitedTime ? WorkingTimeType::Clock : WorkingTimeType::EntrantCount;
    } else {
        Log::Info("main story");
        // The search does not stop at a match, so if two entries name the same story the later one
        // is used.
        for (const StoryContainerData& story : _storyContainers)
            if (story.MainStoryName == _mainStoryName)
                _dayContainers = ScriptsOf(story.StoryContainer, "story");
        if (!_dayContainers) {
            Log::Error("There is no dayContainer with Day: Day{}", day + 1);
            return false;
        }
        // Several scripts may share one day number, with conditions choosing between them.
        // Pointers are collected so that the script chosen is the one in the container and not a
        // copy.
        std::vector<::vk::DayContainer*> candidates;
        for (::vk::DayContainer& script : *_dayContainers)
            if (static_cast<int>(script.Day) == day) candidates.push_back(&script);
        if (candidates.empty()) {
            Log::Error("There is no dayContainer with Day: Day{}", day + 1);
            return false;
        }
        _curDayContainer = candidates.front();
        // The condition matters when there is a choice to make; a single script is used without
        // testing it. Among several, the first whose condition holds wins. If scripts A and B
        // share a day and B alone holds, B is used; if neither holds, A stays.
        if (candidates.size() > 1) {
            const auto holds = std::find_if(candidates.begin(), candidates.end(), [](::vk::DayContainer* c) {
                IBaseCondition* condition = c->Condition.Get();
                return condition && condition->IsTrue();
            });
            if (holds != candidates.end())
                _curDayContainer = *holds;
            else
                Log::Error(
                    "There is no day with true condition, so conditionalDaysWithCommonDayNumber[0] choosed");
        }
        if (required) required->LoadMainStoryRequiredDocuments(_mainStoryName);
        Countries::LoadMainStoryData(_mainStoryName);
        StoryDataStep();
        // Emptied before the search so that a story without a record does not keep the activation
        // days of the mode played before.
        DaysActivation = {};
        for (const auto& record : _storyFunctionalitiesDayNumberActivations)
            if (record.MainStoryName == _mainStoryName) DaysActivation = record;
        _entrantCanEnterConditionList.clear();
        for (const auto& record : _storyEntrantCanEnterConditionDataList)
            if (record.MainStoryName == _mainStoryName) _entrantCanEnterConditionList = record.DataList;
    }

    // The clock: hidden on a quota day (the counter takes its place), else stopped until the first entrant.
    if (IClockController* clockController = FindSceneService<IClockController>()) clockController->Init();
    // Read after the mode branches, since the endless mode and a player's story set the time rule
    // themselves.
    const bool quotaDay = _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount;
    if (IClock* clock = FindClock()) {
        if (quotaDay) {
            clock->Deactivate();
        } else {
            clock->Activate();
            clock->StopClock();
        }
    }
    // The counter is moved sideways between its two places and keeps its height, so a change to
    // its vertical position in the scene is respected.
    if (RectTransform* counter = _totalEntrantCountObjRT.Get())
        counter->SetAnchoredPosition({quotaDay ? -7.0f : -243.0f, counter->anchoredPosition().y});
    IPassportModifierSystem* modifier = PassportModifier();
    if (modifier) {
        modifier->Activate();
        modifier->ResetUsedCountThisDay();
    }
    for (const Ref<GameObject>& blood : _bloodList)
        if (GameObject* go = blood.Get()) go->SetActive(false);
    _mistakeMessages.clear();
    if (GameObject* minimum = _minPresonObj.Get()) minimum->SetActive(false);
    // The final visitor's flags must start false. If _ericCamesAtFinal stayed true from an earlier
    // day, the next such day would end without his visit.
    CurrentEntrantAtOffice = _ericCamesAtFinal = WarStarted = LetterHasWantedPage = false;
    _currentEntrantIdx = _currentnewspaperTalkingEntrantIdx = 0;
    SetEvaluatedEntrantCount(0);
    _ericCameToOffice = false;
    const DateContainer* origin = _originDate.Get();
    // The date is the origin date moved on by the day number: with the fallback origin, day 4 is 5
    // March 1984. A failure is logged and the setup goes on, so a bad date does not stop the day.
    try {
        SetCurrentDate(Date::AddDay(origin ? origin->Date() : Date(1984, 3, 1), day));
    } catch (const std::exception& e) {
        Log::Error("The day's date cannot be worked out: {}", e.what());
    }
    if (IConversationSystem* conversations = FindSceneService<IConversationSystem>())
        conversations->StopConversation();
    SetWeightLabels("");
    // Comes after the mode branch and the date, so the day's regulations and current date are
    // already in place when the rules start.
    if (IDailyRegulationSystem* rules = Rules()) rules->Initialize();
    // The modifier was switched on above for its counter to be reset, and is switched off again on
    // days that do not use it. A player's story and the modifier's own test mode keep it on.
    if (modifier && !_isTestingYourStory && !modifier->IsTestMode() && !IsPassportModifierDay())
        modifier->Deactivate();

    // Look pools: every look of every group is free for random entrants until one is drawn.
    _appearanceGroupIdList.clear();
    if (const ObjectGroupList* groups = _appearanceGroupTemplates.Get())
        for (const ObjectList& group : groups->Groups) {
            // A pool holds the look numbers still available in its group: four looks give 0, 1, 2
            // and 3.
            std::vector<int> pool(group.List.size());
            for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
            _appearanceGroupIdList.push_back(std::move(pool));
        }
    // Needs both the full pools and the activation days, and takes the wanted looks out of the
    // pools before any random entrant can draw one.
    DrawWantedLooks();
    if (IDecideSideEffectController* parameters = FindSceneService<IDecideSideEffectController>())
        parameters->InitAndLoad(day, _storyLineIdx ? _storyLineIdx->Value : 0, _mainStoryName);
    ISessionTimeManager::SetByRunningMode();
    return true;
}

// Builds the day from the player's saved story instead of a finished script, taking over the
// loading that StoryDataStep does for the other modes. All checks on the day number come before
// the script is chosen, so a false result leaves it null.
bool MyGameManager::ChoosePlayerStoryDay() {
    const RunningMode mode = RunningMode::Current();
    const StorySaveData* story = mode.PlayerStory.get();
    // Creators and generators are put back to their random templates before the saved persons are
    // loaded, so values from an earlier setup do not show up in this one.
    for (const Ref<EntrantCreator>& creator : _entrantInfoListYS)
        if (EntrantCreator* c = creator.Get(); c && _resetRandomEntrantInfo)
            c->ResetToRandomData(*_resetRandomEntrantInfo);
    for (const Ref<DocumentGenerator>& generator : _docsGeneratorListYS)
        if (DocumentGenerator* g = generator.Get(); g && _resetRandomDocumentGenerator)
            TypeRegistry::Instance().MapAllFields(*_resetRandomDocumentGenerator.Get(), *g);
    _dayContainers = ScriptsOf(_yourStoryContainer, "player story");
    const int day = DayNumber();
    // A player's story file is outside input: a day beyond the scripts or the story ends here cleanly.
    if (!story || !_dayContainers || day < 0 || static_cast<std::size_t>(day) >= _dayContainers->size() ||
        static_cast<std::size_t>(day) >= story->Days.size()) {
        Log::Error("_dayNumber.Value {} is greater then _dayContainers.Length {}", day,
                   _dayContainers ? _dayContainers->size() : 0);
        return false;
    }
    _curDayContainer = &(*_dayContainers)[static_cast<std::size_t>(day)];
    // The list belongs to the container and outlives one setup. Without clearing it, setting up
    // the same day again would add each person a second time.
    _curDayContainer->List.clear();
    for (const PersonSaveData& person : story->Days[static_cast<std::size_t>(day)].Persons)
        _curDayContainer->List.push_back(LoadEntrantYS(person));
    std::vector<DocumentType> papers;
    // Collects the papers of every day of the story in order, not just today's, so a position in
    // the list matches a day number.
    for (const DaySaveData& d : story->Days) papers.push_back(d.Rules.RequiredDocuments.Documents);
    if (RequiredDocumentsInDay* required = _requiredDocuments.Get())
        required->LoadYSRequiredDocuments(papers);
    Countries::LoadYSData(story->Advanced.Countries);
    if (PassportTemplateObjList* passports = _passportTemplateObjList.Get())
        passports->LoadYSData(story->Advanced.Countries);
    // The loader assigned to the manager is preferred over one found in the scene. With neither,
    // the regulations are reset to null and do not stay those of an earlier day.
    IYSRegulationsLoader* loader = _ySRegulationsLoader.Get();
    if (!loader) loader = FindSceneService<IYSRegulationsLoader>();
    _regulationSystemAtThisDay.Reset(
        loader ? loader->Load(story->Days[static_cast<std::size_t>(day)].Rules.AuthorizedEntrants) : nullptr);
    // These settings leave the clock as the one thing that ends the day, and UpdateEndStatus then
    // gives a normal end: no attack and no final visitor.
    _curDayContainer->_hasTerroristAttack = false;
    _curDayContainer->EricComesInFinal = false;
    _curDayContainer->WorkingTimeType = WorkingTimeType::Clock;
    _entrantCanEnterConditionList.clear();
    DaysActivation = _functionalitiesDayNumberActivations_Casual;
    return true;
}

void MyGameManager::StoryDataStep() {
    if (PassportTemplateObjList* passports = _passportTemplateObjList.Get())
        passports->LoadMainStoryData(_mainStoryName);
    _regulationSystemAtThisDay = _curDayContainer->DailyRegulationSystem;
    _hasTodayCountriesDuty = _curDayContainer->HasTodayCountriesDuty;
    _todayCountriesDuty = _curDayContainer->TodayCountriesDuty;
}

// Picks up to three looks, each from a different group, and removes them from the pools so that a
// random entrant does not draw a wanted look by chance. The list is cleared before the day is
// tested, so a day too early for wanted looks has an empty one.
void MyGameManager::DrawWantedLooks() {
    _wantedEntrantList.clear();
    if (_isTestingYourStory || DayNumber() < ValueOf(DaysActivation.DayNumberWantedActivated, 1000)) return;
    const int groups = static_cast<int>(_appearanceGroupIdList.size());
    std::vector<int> picked;
    for (int i = 0; i < 3; ++i) {
        // Groups 0 and 1 are never wanted; three distinct groups need at least five. With fewer (a content
        // error) the wanted looks come from the groups there are, one each.
        std::vector<int> free;
        for (int g = 2; g < groups; ++g)
            if (std::find(picked.begin(), picked.end(), g) == picked.end() &&
                !_appearanceGroupIdList[static_cast<std::size_t>(g)].empty())
                free.push_back(g);
        // Looks drawn in earlier rounds are kept, so the list may end up with fewer than three
        // entries, and code using it must not count on three.
        if (free.empty()) {
            Log::Error("Only {} wanted looks could be drawn: the look groups are too few", i);
            return;
        }
        // Draws again until the group is a free one, which gives each free group the same chance.
        // With six groups and group 3 already picked, a draw of 3 is repeated and 2, 4 or 5 is
        // accepted. The loop can end because the list of free groups was found not to be empty.
        int g = Random::Range(2, groups);
        while (std::find(free.begin(), free.end(), g) == free.end()) g = Random::Range(2, groups);
        picked.push_back(g);
        auto& pool = _appearanceGroupIdList[static_cast<std::size_t>(g)];
        // Draws a position in the pool, not a look number, and the look must be read before it is
        // erased. From a pool of 0, 1 and 2, position 1 gives look 1 and leaves 0 and 2 for random
        // entrants.
        const int e = Random::Range(0, static_cast<int>(pool.size()));
        const int look = pool[static_cast<std::size_t>(e)];
        pool.erase(pool.begin() + e);
        _wantedEntrantList.push_back({g, look});
    }
}

}  // namespace vk
