#pragma once
// The calendar of the day-selection section: one button per day of the chosen main story (or of casual
// mode), coloured by whether the day was played, is the day to play now, or lies ahead, and up to five story
// lines shown as tabs, each with its own saved days. From here a day is started, a played day's brief
// result opened and the day replayed (deleting the saved later days of that line), a line added or reset,
// and, once on the first start after an installation, the progress kept at the web service restored.

#include <string>
#include <vector>

#include "contracts/IBackOperation.h"
#include "contracts/ISummaryResultPopupMenu.h"
#include "core/DataLists.h"
#include "core/DatabaseSystem.h"
#include "core/GameConfig.h"
#include "core/MainStoryName.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "story/DaySelectionButton.h"

namespace vk {

struct RootGameProgressGetProgress;

struct StoryDaysCount {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    int Count = 0;  // the number of days of the story
};

class StoryBranchController : public Component, public IBackOperation {
    VK_REFLECTABLE;

public:
    static constexpr const char* CurrentStoryBranchCountKey = "CurrentStoryBranchCount";
    static constexpr int MaxStoryBranchCount = 5;
    static constexpr int CasualStoryLine = DatabaseSystem::CasualStoryLine;
    static constexpr int PlayerStoryLine = 200;
    // The day panel's rows: six buttons to a row, 275 units to a row.
    static constexpr int ButtonsPerRow = 6;
    static constexpr float RowHeight = 275;

    StoryBranchController() = default;
    StoryBranchController(const StoryBranchController&) = default;

    // Builds the whole calendar from the save store; run at every enable and after the cloud import.
    void Init();
    void CreateTabs();
    // Shows that line's days.
    void CreateStoryLine(int storyLineIdx);
    void TryToLoadProgressIfThisIsFirstOpen();
    void TryDeactivateAddNewBranchButton(int count);
    void AddNewBranch();
    void CreateDayButtons();
    // Asks, then deletes every saved day of the shown line.
    void ResetDays();
    // A day button's click: plays the day to play now, or opens a played day's brief result.
    void ShowBriefResult(bool isCurrentDay, int dayNumber, bool currentDayPart1IsFinished);
    void PlayUIButtonSound();
    void PlayDay();
    void PlayRoom2();
    void HideBriefResult();
    void TriggerHideBriefResult();
    // Loads the tasks and the player's assets of the day variable's day on the shown line.
    void LoadData();
    // Asks before a replay, which deletes the later days.
    void AlertDeletingNextDaysInfo();
    void PlayDayAgain();
    SectionState BackKeyState() const override { return SectionState::Calendar; }
    void BackBtnClicked() override;
    // Plays the day of the player story under test (the scene opens after the story editor).
    void PlayStoryDay();

    // The handling of the web service's progress reply: a successful one replaces every local day record
    // with the service's; in every case the calendar is built again.
    void OnCloudProgressReceived(const RootGameProgressGetProgress* reply);

    // The index of the day to play now on the shown line.
    RunTime<int> LastDayPlayedCompletely;
    const std::vector<Ref<DaySelectionButton>>& Buttons() const { return _buttons; }
    bool CloudProgressLoaded() const { return _cloudProgressLoaded; }

    std::vector<StoryDaysCount> _storyDaysCountList;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _currentStoryLineIdx;
    Ref<DatabaseSystem> _databaseSystem;
    Ref<SceneLoader> _sceneLoader;
    Ref<SceneData> _room2Scene;
    Ref<SoundObject> _uiSound;
    Ref<ISummaryResultPopupMenu> _summaryResultPopup;
    Ref<Animator> _popUpAnimator;
    Ref<Button> _playButton;
    Ref<GameObject> _newBranchAddButton;
    Ref<GameObject> _loadingCloudDataMessageObj;
    Ref<RectTransform> _daySelectionPanel;
    std::vector<Ref<Image>> _storyLineTabs;
    Color _normalTabColor{0.09411765f, 0.15686275f, 0.20784314f, 1};
    Color _currentTabColor{0.78431374f, 0.039215688f, 0.039215688f, 1};

protected:
    void OnEnable() override;

private:
    int StoryLine() const { return _currentStoryLineIdx ? _currentStoryLineIdx->Value : 0; }
    int DayNumber() const { return _dayNumber ? _dayNumber->Value : 0; }
    void SetStoryLine(int storyLineIdx) const;
    // The tab that stands for a line: tab 0 in casual mode, whatever the line.
    Image* TabOf(int storyLineIdx) const;
    static int StoryBranchCount();
    // Deletes the local day records that a restore replaces, then writes the service's records.
    void ReplaceLocalProgress(const RootGameProgressGetProgress& reply) const;

    RunTime<std::vector<Ref<DaySelectionButton>>> _buttons;
    const GameConfig* _gameConfig = nullptr;
    RunTime<bool> _isTestingYourStory;
    RunTime<bool> _isCasualMode;
    RunTime<bool> _cloudProgressLoaded;
};

}  // namespace vk
