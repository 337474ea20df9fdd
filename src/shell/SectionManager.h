#pragma once
// The game scene's section switcher: exactly one section of a playing day is shown at a time, changes go
// behind a fade to black, and when the scene opens the first section is chosen from the scene the player came
// from and the menu choice. It also makes sure the run's persistent services exist in the game scene.

#include <functional>
#include <vector>

#include "contracts/ISectionManager.h"
#include "core/BaseSingleton.h"
#include "core/DataLists.h"
#include "core/GameEventChannels.h"
#include "core/Variables.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class DatabaseSystem;
class FirstMenu;
class DataController;
class Image;

class SectionManager : public BaseSingleton<SectionManager>, public ISectionManager {
    VK_REFLECTABLE;

public:
    using Section = vk::Section;

    SectionManager() = default;
    SectionManager(const SectionManager&) = default;

    void ChangeSection(vk::SectionType sectionType, std::function<void()> sceneChanged = {}) override;
    // The change itself, by the record's name asset.
    void ChangeSection(const StringVariable* sectionName);

    const Section* CurrentSection() const override { return At(_currentSection); }
    const Section* PreviousSection() const override { return At(_previousSection); }

    // The record of a kind, or null when the scene has none.
    const Section* FindSection(vk::SectionType sectionType) const;
    bool IsFading() const { return _fade.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Routine IEFade(float startAlpha);
    const Section* At(int index) const;
    int IndexOf(const StringVariable* sectionName) const;
    void Swap();
    void SetFadeAlpha(float alpha);
    float FadeAlpha() const;
    void ChooseFirstSection();
    // The story's origin date in the current language's calendar, before anything of a section reads it.
    void RefreshOriginDate();
    void ShowFirstSection(int index);
    // The main menu sets itself up whenever its section opens.
    void InitFirstMenuIfShown();
    // Creates the object from its template when no live T exists.
    template <typename T>
    void EnsureService(const Ref<Prefab>& prefab, const char* what);

    std::vector<Section> _sectionList;
    Ref<Image> _fadeImage;
    Ref<GameObject> _fadeCanvas;
    float _fadeSpeed = 3;
    Ref<ObjectGameEvent> _sectionChangedEvent;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _currentStoryLineIdx;
    Ref<DatabaseSystem> _databaseSystem;
    Ref<DataController> _dataController;  // the day loader; the scene's own when not wired
    Ref<SceneData> _fisrtScene;
    Ref<SceneData> _room2Scene;
    Ref<SceneData> _emptyScene;
    Ref<SceneData> _yourStoryScene;
    Ref<FirstMenu> _firstMenu;  // the scene's main menu when not wired
    Ref<Prefab> _dialogueBoxPrefab;
    Ref<Prefab> _persistentMusicManagerPrefab;
    Ref<Prefab> _persistentDataPrefab;
    Ref<Prefab> _settingControllerPrefab;

    // Indices into _sectionList; -1 for none.
    RunTime<int, -1> _currentSection;
    RunTime<int, -1> _previousSection;
    // The section whose object the last swap showed: after overlapping changes it may differ from the
    // previous record, and it is the one on screen that must go.
    RunTime<int, -1> _shownSection;
    RunTime<RoutineHandle> _fade;
    RunTime<bool> _initFirstMenuOnStart;
    // Entered from the story editor: the day under test is played once every part of the scene is awake.
    RunTime<bool> _playTestDayOnStart;
    void PlayTestDay();
};

}  // namespace vk
