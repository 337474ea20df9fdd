/*
 * Switches the game scene between its sections and decides which one opens first. A change by type
 * finds the record and goes on by its name asset, which updates the current and previous indices
 * and starts the fade; the objects themselves are swapped only once the screen is black. On scene
 * entry Awake hides the sections and chooses the first from the previous scene's name, while work
 * that needs the other objects awake is flagged and left to Start. Three indices carry the state:
 * the section asked for, the one before it, and the one really on screen.
 */
#include "shell/SectionManager.h"

#include <algorithm>

#include "core/DatabaseSystem.h"
#include "core/ISettingController.h"
#include "core/PersistentData.h"
#include "core/PersistentMusicManager.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "economy/DataController.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "shell/DialogueBox.h"
#include "shell/FirstMenu.h"
#include "shell/SettingController.h"
#include "story/StoryBranchController.h"

namespace vk {

VK_TYPE(Section, Section, SectionType, SectionName, SectionObj);
VK_TYPE(SectionManager, Component, _sectionList, _fadeImage, _fadeCanvas, _fadeSpeed, _sectionChangedEvent,
        _dayNumber, _currentStoryLineIdx, _databaseSystem, _dataController, _fisrtScene, _room2Scene,
        _emptyScene, _yourStoryScene, _firstMenu, _dialogueBoxPrefab, _persistentMusicManagerPrefab,
        _persistentDataPrefab, _settingControllerPrefab);
VK_ENUM(SectionType, FirstMenuSection, DaySelectionSection, IntroductionSection, NewspaperSection,
        MainSection, ResultSection, EndOfStorySection, WalkToWorkCasual, SkinChooser, Endless);

// Any index outside the list gives null, so the -1 of an unset index can be passed without a
// check.
const Section* SectionManager::At(int index) const {
    return index >= 0 && index < static_cast<int>(_sectionList.size()) ? &_sectionList[index] : nullptr;
}

// Names are matched by the identity of their asset, not by text: two assets with equal text are
// different sections. A null name gives -1, even if a record has no name wired.
int SectionManager::IndexOf(const StringVariable* sectionName) const {
    for (std::size_t i = 0; i < _sectionList.size(); ++i)
        if (sectionName && _sectionList[i].SectionName.Get() == sectionName) return static_cast<int>(i);
    return -1;
}

// The first record of the type wins. The pointer leads into _sectionList itself, which
// ChooseFirstSection relies on to work out an index from it.
const Section* SectionManager::FindSection(vk::SectionType sectionType) const {
    for (const Section& s : _sectionList)
        if (s.SectionType == sectionType) return &s;
    return nullptr;
}

void SectionManager::ChangeSection(vk::SectionType sectionType, std::function<void()> sceneChanged) {
    const Section* section = FindSection(sectionType);
    if (!section) {
        Log::Error("[SectionManager] the scene has no section of type {}", static_cast<int>(sectionType));
        return;
    }
    ChangeSection(section->SectionName.Get());
    // Runs as soon as the fade has been started, so the old section is still on screen; the swap
    // comes at least one frame later. Without a section of the type it is not called.
    if (sceneChanged) sceneChanged();
}

void SectionManager::RefreshOriginDate() {
    if (ISettingController* settings = FindSceneService<ISettingController>()) settings->UpdateDate();
}

void SectionManager::ChangeSection(const StringVariable* sectionName) {
    RefreshOriginDate();
    const int index = IndexOf(sectionName);
    if (index < 0) {
        Log::Error("[SectionManager] no section is named by '{}'",
                   sectionName ? sectionName->Value : "nothing");
        return;
    }
    // This records what was asked for, not what was seen. With section 2 on screen, a change to 4
    // and then to 5 before the swap leaves previous 4, current 5 and shown still 2.
    _previousSection = _currentSection;
    _currentSection = index;
    // A change during a fade takes the fade over from where it is, so one swap shows the final section and
    // the screen never jumps back to clear in between.
    float startAlpha = 0;
    if (_fade.IsRunning()) {
        startAlpha = FadeAlpha();
        StopRoutine(_fade);
    }
    _fade = StartRoutine(IEFade(startAlpha));
    // Listeners hear of the change while the fade is only beginning: CurrentSection already gives
    // the new record, but its object is not active yet.
    if (ObjectGameEvent* changed = _sectionChangedEvent.Get()) changed->Raise(&gameObject(), &gameObject());
}

float SectionManager::FadeAlpha() const {
    return _fadeImage ? _fadeImage->color.a : 0.0f;
}

void SectionManager::SetFadeAlpha(float alpha) {
    if (Image* image = _fadeImage.Get()) image->color = Color{0, 0, 0, alpha};
}

// Alpha moves by _fadeSpeed per second, so at the default 3 each direction takes about a third of
// a second. A takeover at alpha 0.6 has only 0.4 left to black, about 0.13 seconds.
Routine SectionManager::IEFade(float startAlpha) {
    SetFadeAlpha(startAlpha);
    if (GameObject* canvas = _fadeCanvas.Get()) canvas->SetActive(true);
    float t = startAlpha;
    t += _fadeSpeed * Time::DeltaTime();
    co_await NextFrame();
    for (;;) {
        // The last step usually overshoots, say from 0.98 to 1.03; the image gets the clamped
        // value while the raw one ends the loop.
        SetFadeAlpha(std::min(t, 1.0f));
        if (t >= 1) break;
        t += _fadeSpeed * Time::DeltaTime();
        co_await NextFrame();
    }
    // No frame passes between setting full black and this call, so the exchange of objects is
    // hidden.
    Swap();
    t = 0;
    t += _fadeSpeed * Time::DeltaTime();
    co_await NextFrame();
    for (;;) {
        SetFadeAlpha(1 - std::min(t, 1.0f));
        if (t >= 1) break;
        t += _fadeSpeed * Time::DeltaTime();
        co_await NextFrame();
    }
    // Reached only by a fade that runs to its end. One that is stopped leaves the canvas active
    // for the fade that takes over.
    if (GameObject* canvas = _fadeCanvas.Get()) canvas->SetActive(false);
}

void SectionManager::Swap() {
    // The previous record and whatever the last swap showed both go; the new section is shown afresh, so
    // changing to the section on screen runs its on-enable behaviour again.
    for (int index : {_previousSection.Get(), _shownSection.Get(), _currentSection.Get()})
        if (const Section* s = At(index); s && s->SectionObj) s->SectionObj->SetActive(false);
    if (const Section* current = At(_currentSection); current && current->SectionObj)
        current->SectionObj->SetActive(true);
    // Updated only here and at the first showing, so it keeps naming the object on screen while
    // further changes move the other two indices.
    _shownSection = _currentSection;
    InitFirstMenuIfShown();
}

// Does nothing unless the current section is the first menu, so callers need not check which
// section has opened.
void SectionManager::InitFirstMenuIfShown() {
    const Section* current = At(_currentSection);
    if (!current || current->SectionType != vk::SectionType::FirstMenuSection) return;
    FirstMenu* menu = _firstMenu ? _firstMenu.Get() : FindFirstObjectByType<FirstMenu>();
    if (menu) menu->Init();
}

void SectionManager::Awake() {
    BaseSingleton<SectionManager>::Awake();
    // Whatever was left active in the scene is hidden, so that only the section chosen below
    // shows.
    for (const Section& s : _sectionList)
        if (s.SectionObj) s.SectionObj->SetActive(false);
    // Must come before the date refresh, which looks for a settings controller and silently does
    // nothing without one.
    EnsureService<SettingController>(_settingControllerPrefab, "settings controller");
    RefreshOriginDate();
    Log::Info("SceneLoader.PrevSceneName: {}", SceneLoader::PrevSceneName);
    ChooseFirstSection();
}

void SectionManager::OnEnable() {
    EnsureService<DialogueBox>(_dialogueBoxPrefab, "dialogue box");
    EnsureService<PersistentMusicManager>(_persistentMusicManagerPrefab, "music player");
    EnsureService<PersistentData>(_persistentDataPrefab, "scene-data holder");
}

template <typename T>
void SectionManager::EnsureService(const Ref<Prefab>& prefab, const char* what) {
    // An instance that already exists, such as one carried over from an earlier scene, is kept, so
    // no second one is built.
    if (T::GetInstance()) return;
    if (!prefab) {
        Log::Error("[SectionManager] the run has no {} and the manager no template of one", what);
        return;
    }
    // A root of its own: a persistent service takes its whole root across scenes.
    if (!prefab->Instantiate()) Log::Error("[SectionManager] the {} template cannot be built", what);
}

void SectionManager::ChooseFirstSection() {
    const std::string& previousScene = SceneLoader::PrevSceneName;
    // An unwired scene never matches, so a missing reference falls through to the later branches.
    auto cameFrom = [&](const Ref<SceneData>& scene) {
        return scene && !previousScene.empty() && scene->SceneName() == previousScene;
    };
    PersistentData* data = PersistentData::GetInstance();
    // The holder may not exist yet, as OnEnable is what creates it when absent; a default choice
    // then stands in.
    const FisrtsceneSceneData choice = data ? data->FisrtsceneSceneData : FisrtsceneSceneData{};

    // Stays empty when no branch below picks a section, and then none is shown.
    std::optional<vk::SectionType> first;
    if (previousScene.empty()) {
        first = vk::SectionType::DaySelectionSection;
    } else if (cameFrom(_yourStoryScene)) {
        // The day under test opens at once, without a menu section.
        _playTestDayOnStart = true;
        return;
    } else if (cameFrom(_fisrtScene)) {
        switch (choice.ChosenSection()) {
            case FirstMenuChosenSection::Casual:
            case FirstMenuChosenSection::MainStories:
                first = vk::SectionType::DaySelectionSection;
                break;
            case FirstMenuChosenSection::Decoration:
                first = vk::SectionType::SkinChooser;
                break;
            case FirstMenuChosenSection::Endless:
                first = vk::SectionType::Endless;
                break;
            default:
                // The menu loads this scene only with the four choices above; anything else gets the first
                // menu rather than a black screen.
                Log::Warning(
                    "[SectionManager] the menu choice {} opens no section here; showing the first menu",
                    static_cast<int>(choice.ChosenSection()));
                first = vk::SectionType::FirstMenuSection;
                break;
        }
    } else if (cameFrom(_room2Scene) || cameFrom(_emptyScene)) {
        if (SceneLoader::SceneChangeType == SceneLoader::SceneChange::Exit) {
            first = vk::SectionType::FirstMenuSection;
        } else {
            // Finishing day n - 1 saved the start of day n, so the last day with a saved start is the next
            // one.
            const int storyLine = _currentStoryLineIdx ? _currentStoryLineIdx->Value : 0;
            const int day = _databaseSystem ? _databaseSystem->FindLastDayPlayedPart1(storyLine) : 0;
            if (!_databaseSystem) Log::Error("[SectionManager] no save store: the next day is day 0");
            // Written before the loader runs, so the shared day number is already the new one
            // during loading. If the last saved start is day 4, the variable becomes 4 here.
            if (_dayNumber) _dayNumber->Value = day;
            DataController* loader = _dataController ? _dataController.Get() : DataController::GetInstance();
            if (loader)
                loader->LoadData();
            else
                Log::Error("[SectionManager] no day loader: day {} opens without its tasks and assets", day);
            first =
                choice.IsCasualMode() ? vk::SectionType::WalkToWorkCasual : vk::SectionType::NewspaperSection;
        }
    }
    if (!first) return;
    const Section* section = FindSection(*first);
    if (!section) {
        Log::Error("[SectionManager] the scene has no section of type {}", static_cast<int>(*first));
        return;
    }
    // FindSection returned an element of this very list, so the distance from its start is the
    // index: the third record gives 2.
    ShowFirstSection(static_cast<int>(section - _sectionList.data()));
}

// The first section appears without a fade or a change event, and the previous index stays -1.
// Setting the shown index lets the first swap hide this object.
void SectionManager::ShowFirstSection(int index) {
    _currentSection = index;
    _shownSection = index;
    if (const Section* s = At(index); s && s->SectionObj) s->SectionObj->SetActive(true);
    // The menu's own objects wake after the manager in the scene's first pass; it is set up once all are
    // awake.
    _initFirstMenuOnStart = true;
}

// At most one of the two flags is set, since a test day returns before a first section is shown.
// Each is cleared once handled.
void SectionManager::Start() {
    if (_initFirstMenuOnStart) InitFirstMenuIfShown();
    _initFirstMenuOnStart = false;
    if (_playTestDayOnStart) PlayTestDay();
    _playTestDayOnStart = false;
}

void SectionManager::PlayTestDay() {
    // The calendar plays the day; it lives in the day selection, which is never shown for a test day.
    const Section* days = FindSection(vk::SectionType::DaySelectionSection);
    GameObject* daysObj = days ? days->SectionObj.Get() : nullptr;
    // Awake has switched the day selection off, so the search passes true to take in inactive
    // objects as well.
    StoryBranchController* calendar =
        daysObj ? daysObj->GetComponentInChildren<StoryBranchController>(true) : nullptr;
    if (!calendar) {
        Log::Error("[SectionManager] a story day under test cannot be played: the scene has no calendar");
        return;
    }
    calendar->PlayStoryDay();
}

}  // namespace vk
