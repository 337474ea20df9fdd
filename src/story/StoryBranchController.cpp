/*
 * Drives the calendar on which the player picks a day, and the start or replay of that day. Init
 * reads the running mode, chooses the story line, and builds the tabs and day buttons from the
 * save store. A click reaches ShowBriefResult, which starts the day to play directly, or shows an
 * older day's result and offers a replay that deletes the later records. The chosen day and line
 * are shared values that the loading and playing methods read, so they must be set first. On a
 * first open, progress from the cloud may replace the local records, after which Init runs again.
 */
#include "story/StoryBranchController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "contracts/IDialogueBox.h"
#include "contracts/IFW_GameProgressGetProgressApi.h"
#include "contracts/IFW_SignInApi.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "contracts/ISummaryContent.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/PersistentMusicManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"
#include "story/TaskManager.h"

namespace vk {

VK_TYPE(StoryDaysCount, StoryDaysCount, MainStoryName, Count);
VK_TYPE(StoryBranchController, Component, _storyDaysCountList, _dayNumber, _currentStoryLineIdx,
        _databaseSystem, _sceneLoader, _room2Scene, _uiSound, _summaryResultPopup, _popUpAnimator,
        _playButton, _newBranchAddButton, _loadingCloudDataMessageObj, _daySelectionPanel, _storyLineTabs,
        _normalTabColor, _currentTabColor);
VK_METHODS(StoryBranchController, Init, CreateTabs, CreateStoryLine, TryToLoadProgressIfThisIsFirstOpen,
           TryDeactivateAddNewBranchButton, AddNewBranch, CreateDayButtons, ResetDays, PlayUIButtonSound,
           PlayDay, PlayRoom2, HideBriefResult, TriggerHideBriefResult, LoadData, AlertDeletingNextDaysInfo,
           PlayDayAgain, BackBtnClicked, PlayStoryDay);

namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char can hold. As an example, "Day_SL99.json" contains "_sl99".
bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

void ChangeSection(SectionType section) {
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(section);
    else
        Log::Error("[Calendar] the scene has no section manager; section {} is not opened",
                   static_cast<int>(section));
}

}  // namespace

void StoryBranchController::OnEnable() {
    Init();
}

void StoryBranchController::SetStoryLine(int storyLineIdx) const {
    if (_currentStoryLineIdx)
        _currentStoryLineIdx->Value = storyLineIdx;
    else
        Log::Error("[Calendar] no story-line value is wired; line {} cannot be shown", storyLineIdx);
}

// A player who has added no line yet has one, the line with index 0.
int StoryBranchController::StoryBranchCount() {
    return Preferences::GetInt(CurrentStoryBranchCountKey, 1);
}

// Runs on enabling and again after a cloud reply, so it must be able to rebuild the calendar over
// its own earlier result.
void StoryBranchController::Init() {
    const RunningMode mode = RunningMode::Current();
    if (!mode.HasSceneData) {
        // Only the game scene shows the calendar, and it always carries the menu's choice.
        Log::Warning("[Calendar] no menu choice is loaded; the calendar is not built");
        return;
    }
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    _isCasualMode = mode.IsCasual;

    GameObject* panel = _daySelectionPanel ? &_daySelectionPanel->gameObject() : nullptr;
    if (!panel) Log::Error("[Calendar] no day panel is wired");
    const std::vector<Transform*> days = panel ? panel->transform().children() : std::vector<Transform*>{};
    // An earlier run may have hidden days for a shorter story, so they are all shown before the
    // surplus is hidden again.
    for (Transform* day : days) day->gameObject().SetActive(true);

    if (_isTestingYourStory) {
        SetStoryLine(PlayerStoryLine);
    } else if (_isCasualMode) {
        SetStoryLine(CasualStoryLine);
    } else {
        // A main story's calendar always opens on its first line.
        SetStoryLine(0);
        auto count = std::find_if(_storyDaysCountList.begin(), _storyDaysCountList.end(),
                                  [&](const StoryDaysCount& c) { return c.MainStoryName == mode.StoryName; });
        if (count == _storyDaysCountList.end()) {
            Log::Error("[Calendar] no day count is set for the story {}; every day button is shown",
                       MainStoryNameText(mode.StoryName));
        } else {
            // With a Count of 10 and 12 children, the children 10 and 11 are hidden. A negative
            // Count is taken as 0 and hides them all; a Count beyond the panel's size hides
            // nothing.
            for (std::size_t i = static_cast<std::size_t>(std::max(count->Count, 0)); i < days.size(); ++i)
                days[i]->gameObject().SetActive(false);
        }
    }

    if (ISummaryResultPopupMenu* popup = _summaryResultPopup.Get()) popup->HidePopUp();
    _gameConfig = GameConfig::GetInstance();

    // A button's place in this list is its day number. A child without the component therefore
    // still takes a slot, with an empty reference, or the days after it would shift by one.
    _buttons.clear();
    for (Transform* day : days) {
        DaySelectionButton* button = day->gameObject().GetComponent<DaySelectionButton>();
        if (!button)
            Log::Error("[Calendar] the day panel's child {} is no day button", day->gameObject().name());
        _buttons.emplace_back(button);
    }

    CreateTabs();
    CreateStoryLine(StoryLine());
    // Comes after the calendar is built, so the local days are on screen while a download is
    // pending. If no download service exists, this call runs Init again before it returns.
    TryToLoadProgressIfThisIsFirstOpen();

    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::Calendar);
    ISessionTimeManager::SetByRunningMode();
}

void StoryBranchController::CreateTabs() {
    const int count = StoryBranchCount();
    TryDeactivateAddNewBranchButton(count);
    // Stops at the shorter of the two, as the saved line count may exceed the number of wired
    // tabs.
    for (int i = 0; i < count && i < static_cast<int>(_storyLineTabs.size()); ++i)
        if (Image* tab = _storyLineTabs[i].Get()) tab->gameObject().SetActive(true);
}

// Casual mode uses the first tab whatever its line number is. A line without a tab gives null,
// which callers must expect.
Image* StoryBranchController::TabOf(int storyLineIdx) const {
    const int index = _isCasualMode ? 0 : storyLineIdx;
    if (index < 0 || index >= static_cast<int>(_storyLineTabs.size())) return nullptr;
    return _storyLineTabs[index].Get();
}

void StoryBranchController::CreateStoryLine(int storyLineIdx) {
    // The old tab loses its highlight before the line value changes, because StoryLine() still
    // names the old line here. Choosing the same line again ends with its tab highlighted.
    if (Image* tab = TabOf(StoryLine())) tab->color = _normalTabColor;
    SetStoryLine(storyLineIdx);
    if (Image* tab = TabOf(storyLineIdx)) tab->color = _currentTabColor;
    CreateDayButtons();
}

void StoryBranchController::TryDeactivateAddNewBranchButton(int count) {
    if (count == MaxStoryBranchCount)
        if (GameObject* add = _newBranchAddButton.Get()) add->SetActive(false);
}

void StoryBranchController::AddNewBranch() {
    const int count = StoryBranchCount();
    if (count > MaxStoryBranchCount - 1) return;
    if (count >= 0 && count < static_cast<int>(_storyLineTabs.size()))
        if (Image* tab = _storyLineTabs[count].Get()) tab->gameObject().SetActive(true);
    Preferences::SetInt(CurrentStoryBranchCountKey, count + 1);
    Preferences::Save();
    TryDeactivateAddNewBranchButton(count + 1);
    // A new line starts empty: its first day is the one to play.
    CreateStoryLine(count);
}

// Works out the day to play on the current line and sets up the buttons around it: earlier days
// can be replayed, later days are locked.
void StoryBranchController::CreateDayButtons() {
    const int line = StoryLine();
    bool part1 = true;
    if (!_databaseSystem) {
        Log::Error("[Calendar] no save store is wired; every line shows its first day to play");
        LastDayPlayedCompletely = 0;
    } else if (_gameConfig && _gameConfig->InterrogationRoomIsComingAfterDays) {
        // When the interrogation room follows the days, a day counts as done after both parts. Its
        // first part may then be finished already, and `part1` tells the click whether to go on to
        // the room. The record asked for is one past the day: for day 4 it is record 5.
        LastDayPlayedCompletely = _databaseSystem->FindLastDayPlayedCompletely(line);
        part1 = _databaseSystem->DayPart1IsFinished(LastDayPlayedCompletely + 1, line);
    } else {
        // Without the interrogation room, finishing the first part completes the day.
        LastDayPlayedCompletely = _databaseSystem->FindLastDayPlayedPart1(line);
    }

    // The value serves as the index of the day to play: at 3, buttons 0 to 2 are played days,
    // button 3 is current and the rest are locked. If it is past the last button, no button is
    // current.
    const int current = LastDayPlayedCompletely;
    auto clicked = [this](bool isCurrentDay, int dayNumber, bool currentDayPart1IsFinished) {
        ShowBriefResult(isCurrentDay, dayNumber, currentDayPart1IsFinished);
    };
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        DaySelectionButton* button = _buttons[i].Get();
        if (!button) continue;
        // Only the current day passes `part1` on; the other buttons get false. A locked day gets
        // an empty callback, so it has nothing to run.
        if (i == current)
            button->Initialize(i, true, true, clicked, part1);
        else if (i < current)
            button->Initialize(i, true, false, clicked, false);
        else
            button->Initialize(i, false, false, {}, false);
    }

    // The row of six that holds the day to play comes into view under the row before it, so the days just
    // played stay on screen above it (the first row stays at the top).
    if (RectTransform* panel = _daySelectionPanel.Get()) {
        Vector2 position = panel->anchoredPosition();
        // The integer division gives the row. With six to a row, day 13 is in row 2 and the panel
        // moves by one row height; days 0 to 11 give 0, since the result is held at zero or above.
        position.y = static_cast<float>(std::max(std::abs(current) / ButtonsPerRow - 1, 0)) * RowHeight;
        panel->SetAnchoredPosition(position);
    }
}

void StoryBranchController::ResetDays() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[Calendar] no dialogue box: the line's days are not reset");
        return;
    }
    // The answer comes later, when this component may be gone, so the callback holds a reference
    // that it can test and not a plain pointer.
    Ref<StoryBranchController> self(this);
    box->ShowAsk(
        IDialogueBox::Title::AlertKey, IDialogueBox::Message::WantToResetDaysQuestionKey,
        [self] {
            StoryBranchController* calendar = self.Get();
            if (!calendar) return;
            // The line is read when the player confirms, not when the question is asked. The
            // buttons are rebuilt afterwards because they still show the deleted days.
            if (calendar->_databaseSystem) calendar->_databaseSystem->DeleteBranchById(calendar->StoryLine());
            calendar->CreateDayButtons();
        },
        {}, MainStoryName::Casual, MainStoryName::Casual);
}

// Handles a click on an unlocked day. The current day opens at once, in the interrogation room if
// its first part is done; an earlier day loads its closing state and shows it in the popup.
void StoryBranchController::ShowBriefResult(bool isCurrentDay, int dayNumber,
                                            bool currentDayPart1IsFinished) {
    PlayUIButtonSound();
    // Stored before the branches below, since PlayDay and the later replay take no day argument.
    if (_dayNumber) _dayNumber->Value = dayNumber;

    if (isCurrentDay) {
        if (_gameConfig && _gameConfig->InterrogationRoomIsComingAfterDays && currentDayPart1IsFinished)
            PlayRoom2();
        else
            PlayDay();
        return;
    }

    if (Button* play = _playButton.Get()) {
        // The popup's play button is used again for the next day clicked. Without clearing it,
        // listeners would pile up and one press would ask the replay question several times.
        play->onClick.RemoveAllListeners();
        Ref<StoryBranchController> self(this);
        play->onClick.AddListener([self] {
            if (StoryBranchController* calendar = self.Get()) calendar->AlertDeletingNextDaysInfo();
        });
        play->onClick.AddListener([self] {
            if (StoryBranchController* calendar = self.Get()) calendar->PlayUIButtonSound();
        });
    }

    // The state saved when that day ended is the start record of the next day.
    const int line = StoryLine();
    // The values stay at zero if there are no player assets, so the popup can still open.
    int livingMembers = 0, savingMoney = 0, classId = 0;
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) {
        // Clicking day 3 loads record 4, the state in which day 3 ended. This replaces the assets
        // in memory, so a replay has to load record 3 again, which PlayDay does through LoadData.
        assets->Load(dayNumber + 1, line);
        livingMembers = assets->GetLivingMembersCount();
        savingMoney = assets->SavingMoney();
        classId = assets->ApartmentClassId();
    } else {
        Log::Error("[Calendar] no player assets in the scene; the brief result shows none");
    }
    if (TaskManager* tasks = TaskManager::GetInstance())
        tasks->Load(dayNumber + 1, line);
    else
        Log::Error("[Calendar] no task manager in the scene; the brief result lists no task");

    ISummaryContent* summary = FindSceneService<ISummaryContent>();
    // The tasks and assets of that day are loaded above first, so that they are in place when the
    // account is asked for.
    const std::string text = summary ? summary->GetContentForReplayPopup(dayNumber) : std::string();
    if (!summary) Log::Error("[Calendar] no day summary in the scene; the brief result has no account");
    if (ISummaryResultPopupMenu* popup = _summaryResultPopup.Get()) {
        popup->Initialize(text, livingMembers, savingMoney, classId);
        popup->ShowPopUp();
    } else {
        Log::Error("[Calendar] no brief-result popup is wired");
    }
}

void StoryBranchController::PlayUIButtonSound() {
    if (SoundObject* sound = _uiSound.Get()) sound->Play();
}

// Loads the start state before the section changes, so the section opens on the right day's data.
void StoryBranchController::PlayDay() {
    LoadData();
    SectionType section = SectionType::NewspaperSection;
    // Day 0 is tested first, so it opens the introduction in casual mode too; later casual days go
    // to the walk to work and later story days to the newspaper.
    if (DayNumber() == 0)
        section = SectionType::IntroductionSection;
    else if (_isCasualMode)
        section = SectionType::WalkToWorkCasual;
    ChangeSection(section);
    if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
        music->FadeOut(PersistentMusic::Main, 3);
}

void StoryBranchController::PlayRoom2() {
    // The game scene's own loader when the section is not wired to one.
    SceneLoader* loader = _sceneLoader ? _sceneLoader.Get() : FindFirstObjectByType<SceneLoader>();
    if (loader)
        loader->LoadScene(_room2Scene.Get());
    else
        Log::Error("[Calendar] no scene loader in the scene; the interrogation room is not opened");
    if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
        music->FadeOut(PersistentMusic::Main, 3);
}

void StoryBranchController::HideBriefResult() {
    if (ISummaryResultPopupMenu* popup = _summaryResultPopup.Get()) popup->HidePopUp();
}

void StoryBranchController::TriggerHideBriefResult() {
    // With the animation, the popup is not hidden here; this call just sets the trigger.
    if (Animator* animator = _popUpAnimator.Get())
        animator->SetTrigger("Hide");
    else
        HideBriefResult();  // without its animation the popup closes at once
}

// Loads tasks and assets for the chosen day and line. A missing service is logged and the other
// one is still loaded, so a day can open with part of its data.
void StoryBranchController::LoadData() {
    const int day = DayNumber();
    const int line = StoryLine();
    TaskManager* tasks = TaskManager::GetInstance();
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    if (!tasks) Log::Error("[Calendar] no task manager in the scene; day {} opens without its tasks", day);
    if (!assets) Log::Error("[Calendar] no player assets in the scene; day {} opens without them", day);
    // A story under test is loaded by its name through separate calls; the name is empty if the
    // running mode carries no player story.
    if (_isTestingYourStory) {
        const RunningMode mode = RunningMode::Current();
        const std::string storyName = mode.PlayerStory ? mode.PlayerStory->Name : std::string();
        if (tasks) tasks->LoadStoryTasks(storyName, day, line);
        if (assets) assets->LoadStoryAssets(storyName, day, line);
    } else {
        if (tasks) tasks->Load(day, line);
        if (assets) assets->Load(day, line);
    }
}

// Nothing is deleted or played until the player confirms. Without a dialogue box the replay is
// refused, because it would remove later days unasked.
void StoryBranchController::AlertDeletingNextDaysInfo() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[Calendar] no dialogue box: the replay is not confirmed");
        return;
    }
    // Guards against the calendar being gone when the answer comes. The cancel button carries no
    // action.
    Ref<StoryBranchController> self(this);
    const std::vector<ButtonData> buttons{ButtonData(IDialogueBox::CommonText::SureKey,
                                                     [self] {
                                                         if (StoryBranchController* calendar = self.Get())
                                                             calendar->PlayDayAgain();
                                                     }),
                                          ButtonData(IDialogueBox::CommonText::CancelKey)};
    box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::NextDaysDataWillBeDeleted, buttons,
              MainStoryName::Casual, MainStoryName::Casual);
}

// Replaying day 3 deletes from record 4 on and then plays from record 3. The deletion comes first,
// so the day starts with its later records already gone.
void StoryBranchController::PlayDayAgain() {
    // The replayed day's own start record stays; every later one of the line goes.
    if (_databaseSystem) _databaseSystem->DeleteDaysOnBranchById(StoryLine(), DayNumber() + 1);
    PlayDay();
}

void StoryBranchController::BackBtnClicked() {
    ChangeSection(SectionType::FirstMenuSection);
}

// Starts a day without going through the calendar, so it reads the mode flags itself and does not
// count on Init having run.
void StoryBranchController::PlayStoryDay() {
    const RunningMode mode = RunningMode::Current();
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    _isCasualMode = mode.IsCasual;
    // A test of a single day brings its own day number; otherwise the day already stored is
    // played.
    if (mode.TestMode == YourStorySceneData::TestingMode::OnlyOneDay && _dayNumber)
        _dayNumber->Value = mode.TestDayNumber;
    // A story under test plays on its own line even when the calendar was never shown.
    if (_isTestingYourStory) SetStoryLine(PlayerStoryLine);
    LoadData();
    PlayDay();
}

// Asks for the cloud progress at most once for this component, and only for a player with a
// sign-in state other than registering who opens the game for the first time. The loading message
// is hidden first, so an early return leaves none on screen.
void StoryBranchController::TryToLoadProgressIfThisIsFirstOpen() {
    if (GameObject* message = _loadingCloudDataMessageObj.Get()) message->SetActive(false);

    const IFW_SignInApi* signIn = FindSceneService<IFW_SignInApi>();
    const std::string signInState = signIn ? signIn->SignInState() : std::string();
    if (signInState.empty() || signInState == IFW_SignInApi::SignInStatus_Register) return;
    const IPlayerPrefsManager* prefs = FindSceneService<IPlayerPrefsManager>();
    if (!prefs || !prefs->IsFirstOpen()) return;
    // Init calls this method again after the reply; without this check that would start another
    // download without end.
    if (_cloudProgressLoaded) return;

    Log::Info("LoadProgress, ThisIsFirstOpen");
    // Set before the request, so that enabling the calendar again while the reply is pending does
    // not send a second one.
    _cloudProgressLoaded = true;
    if (GameObject* message = _loadingCloudDataMessageObj.Get()) message->SetActive(true);
    IFW_GameProgressGetProgressApi* progress = FindSceneService<IFW_GameProgressGetProgressApi>();
    if (!progress) {
        Log::Error("[Calendar] no progress download in the scene; nothing is restored");
        // Null takes the same way as a failed reply: the message is hidden, the local days stay
        // and the calendar is rebuilt.
        OnCloudProgressReceived(nullptr);
        return;
    }
    // The reply may come after this screen is gone; then there is nothing to rebuild.
    Ref<StoryBranchController> self(this);
    progress->Init([self](const RootGameProgressGetProgress* reply) {
        if (StoryBranchController* calendar = self.Get()) calendar->OnCloudProgressReceived(reply);
    });
}

// Init runs after success and failure alike. After success it reads the records just written, so
// the replacement has to come before it.
void StoryBranchController::OnCloudProgressReceived(const RootGameProgressGetProgress* reply) {
    if (reply && reply->success) ReplaceLocalProgress(*reply);
    if (GameObject* message = _loadingCloudDataMessageObj.Get()) message->SetActive(false);
    Init();
}

// Swaps the local day records for those of the reply in three steps: collect the usable records,
// delete the local ones, write the new ones. The order matters, as a file written before the
// deletion could match a mark and be removed.
void StoryBranchController::ReplaceLocalProgress(const RootGameProgressGetProgress& reply) const {
    if (!_databaseSystem) {
        Log::Error("[Calendar] no save store is wired; the cloud progress is not restored");
        return;
    }
    // Each record is checked before anything local goes: a reply with no usable record deletes nothing.
    struct Usable {
        // Points into the reply, so the list must not outlive it; both are used within this call.
        const ResultGameProgressGetProgress* entry;
        bool casual;
        MainStoryName story;
    };
    std::vector<Usable> usable;
    for (const ResultGameProgressGetProgress& entry : reply.result) {
        // Day records count from 1, so a level of 0 or below is skipped and the rest of the reply
        // is still used.
        if (entry.level < 1) {
            Log::Error("[Calendar] the cloud day record of {} names day {}; it is not restored",
                       entry.world_type, entry.level);
            continue;
        }
        // A day record is a JSON object; anything else could not be read back as a day.
        const nlohmann::json record = nlohmann::json::parse(entry.meta_data, nullptr, false);
        // Parsing is told not to throw, so malformed text gives a discarded value, which is no
        // object either and is caught here.
        if (!record.is_object()) {
            Log::Error("[Calendar] the cloud day record of {} day {} is not a day record; it is not restored",
                       entry.world_type, entry.level);
            continue;
        }
        if (entry.world_type == "Casual") {
            usable.push_back({&entry, true, MainStoryName::Casual});
            continue;
        }
        const std::optional<MainStoryName> story = MainStoryNameFromText(entry.world_type);
        // The empty result must be tested first, since reading it would be undefined. Story values
        // that come before Ristova in the enum are refused as well.
        if (!story || *story < MainStoryName::Ristova) {
            // Written as another story's day it would take the place of a real record.
            Log::Error("[Calendar] the cloud day record names the unknown world '{}'; it is not restored",
                       entry.world_type);
            continue;
        }
        usable.push_back({&entry, false, *story});
    }
    if (usable.empty()) {
        Log::Info("[Calendar] the cloud progress holds no usable day record; the local days are kept");
        return;
    }

    // Every local day record goes: the casual days, and every line of every story. Only file names are
    // matched, so the folder's own path can never make a file look like a day record.
    std::vector<std::string> dayMarks{"_sl99"};
    // Adds a mark for each registered story name, for example "Ristova_day" for an entry named
    // Ristova. If the enum is not registered, only the casual mark is left.
    if (const EnumInfo* stories = EnumRegistry::Instance().Find<MainStoryName>())
        for (const EnumEntry& story : stories->entries) dayMarks.push_back(story.name + "_day");
    for (const std::filesystem::path& file : Files::ListFolder(Paths::PersistentFolder())) {
        const std::string name = file.filename().string();
        for (const std::string& mark : dayMarks) {
            if (!ContainsIgnoringCase(name, mark)) continue;
            // A file that cannot be deleted is logged and the restore goes on.
            if (!Files::Delete(file))
                Log::Error("[Calendar] the local day record {} cannot be deleted", name);
            // One matching mark settles the file; going on could try to delete it a second time.
            break;
        }
    }
    for (const Usable& record : usable) {
        if (record.casual)
            _databaseSystem->Write(record.entry->meta_data, record.entry->level, CasualStoryLine, true,
                                   MainStoryName::Casual);
        else
            _databaseSystem->Write(record.entry->meta_data, record.entry->level, 0, false, record.story);
    }
}

}  // namespace vk
