/*
 * Freezes and releases game time around the pause panel, and leaves the booth or the interrogation
 * room from it. Pausing sets IsPaused, stops the time scale and shows the panel in one go;
 * resuming undoes the time and the panel at once, but leaves the flag and the back key to a
 * routine that finishes later. Leaving goes through a question whose answer calls back into Exit,
 * which picks the way out by the name of the active scene.
 */
#include "shell/PauseMenu.h"

#include "booth/MyGameManager.h"
#include "contracts/IClock.h"
#include "contracts/IDialogueBox.h"
#include "contracts/ISectionManager.h"
#include "contracts/ISessionTimeManager.h"
#include "core/SceneService.h"
#include "economy/BoothSkinChooser.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "shell/AndroidBackBtnManager.h"
#include "shell/UiHelpers.h"

namespace vk {

namespace {
// The comma expression makes the constant true and registers the hook as a side effect. IsPaused
// is static, so it outlives the component and a new run would otherwise inherit a pause.
const bool kResetHook = (Engine::AddResetHook([] { PauseMenu::IsPaused = false; }), true);

// The booth day's clock; none in the interrogation room.
IClock* DayClock() {
    // A null result means there is no day to start or stop; the callers then skip the clock and
    // change only the time scale.
    return MyGameManager::GetInstance() ? FindSceneService<IClock>() : nullptr;
}
}  // namespace

VK_TYPE(PauseMenu, Component, _main2Scene, _room2Scene, _firstScene, _sceneLoader, _pauseMenuPanel,
        _skinChooser, _roomTopCollider);
VK_METHODS(PauseMenu, PauseMenuBtnClicked, ResumeBtnClicked, DecorationBtnClicked, TryExit);

void PauseMenu::OnEnable() {
    shell::SetShown(_roomTopCollider, false);
}

void PauseMenu::PauseMenuBtnClicked() {
    IsPaused = true;
    Time::SetTimeScale(0);
    shell::SetShown(_roomTopCollider, true);
    shell::SetShown(_pauseMenuPanel, true);
    AndroidBackBtnManager::SetState(AndroidBackBtnManager::SectionState::MainSection_PauseMenu);
}

void PauseMenu::ResumeBtnClicked() {
    Time::SetTimeScale(1);
    // The clock itself stays still when the day's first entrant has not begun it yet.
    if (IClock* clock = DayClock()) clock->StartClock();
    shell::SetShown(_roomTopCollider, false);
    shell::SetShown(_pauseMenuPanel, false);
    StartRoutine(IEContinue());
    ISessionTimeManager::SetByRunningMode();
}

// IsPaused and the back key's pause state outlast the panel by half a second, so the click that
// resumed is not also taken by what lies behind it.
Routine PauseMenu::IEContinue() {
    co_await WaitSeconds(0.5f);
    IsPaused = false;
    AndroidBackBtnManager::SetState(AndroidBackBtnManager::SectionState::MainSection_Booth);
}

void PauseMenu::DecorationBtnClicked() {
    // The booth's game time stays stopped behind the decoration screen, so nothing of the day moves on while
    // the player decorates; the panel and IsPaused stay as they are.
    if (IClock* clock = DayClock()) clock->PauseClock();
    // Set before the chooser is shown, so that code run by its activation already reads the right
    // origin.
    BoothSkinChooser::CommingFrom = CommingFromSection::MainGame_Booth_PauseMenu;
    shell::SetShown(_skinChooser, true);
}

void PauseMenu::TryExit() {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>()) {
        // Exit is only handed over as a callback; TryExit itself changes neither section nor
        // scene.
        box->ShowAsk(IDialogueBox::Title::ExitKey, IDialogueBox::Message::WantToExitTheGameQuestionKey,
                     [this] { Exit(); });
    } else {
        Log::Error("[Pause] no dialogue box to ask before leaving");
    }
    IsPaused = true;
    Time::SetTimeScale(0);
}

// Compares by name; an unwired scene or no active scene counts as no match.
bool PauseMenu::ActiveSceneIs(const Ref<SceneData>& scene) const {
    Scene* active = Engine::Current().Scenes().ActiveScene();
    return scene && active && active->name() == scene->SceneName();
}

void PauseMenu::Exit() {
    IsPaused = false;
    shell::SetShown(_roomTopCollider, false);
    shell::SetShown(_pauseMenuPanel, false);
    if (ActiveSceneIs(_main2Scene)) {
        Time::SetTimeScale(1);
        if (ISectionManager* sections = FindSceneService<ISectionManager>())
            sections->ChangeSection(SectionType::FirstMenuSection);
    } else if (ActiveSceneIs(_room2Scene)) {
        Time::SetTimeScale(1);
        // The booth is a section change within its scene, but the room needs a scene load.
        // SectionManager opens the first menu when the change type is Exit, and the next day
        // otherwise.
        if (SceneLoader* loader = _sceneLoader.Get())
            loader->LoadScene(_main2Scene.Get(), SceneLoader::SceneChange::Exit);
        else
            Log::Error("[Pause] no scene loader to leave the room");
    }
}

}  // namespace vk
