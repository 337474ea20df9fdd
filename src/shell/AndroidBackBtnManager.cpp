/*
 * Turns a press of the back key into the action of the screen in front. Update polls the key and
 * BackKeyPressed chooses by the stored state: the first menu asks before quitting, the booth and
 * its pause menu go to PauseMenu, and the other states but None look for a live screen that
 * answers for them. The state is not changed here, so a stale one sends the press to the wrong
 * screen.
 */
#include "shell/AndroidBackBtnManager.h"

#include "contracts/IBackOperation.h"
#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Guard.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/PauseMenu.h"

namespace vk {

VK_TYPE(AndroidBackBtnManager, Component, _sectionSatus);
VK_METHODS(AndroidBackBtnManager, Quit);
VK_ENUM(AndroidBackBtnManager::SectionState, None, FirstMenu, Setting, Collection, Achivement,
        MainSection_Booth, CharacterDesign_Part1, CharacterDesign_part2, Decoration, Calendar, StoryMode,
        MainSection_PauseMenu, OtherGames);

void AndroidBackBtnManager::Quit() {
    Log::Info("[BackKey] quitting");
    Engine::Current().Quit();
}

void AndroidBackBtnManager::Update() {
    if (Input::backKeyDown()) BackKeyPressed();
}

bool AndroidBackBtnManager::CallBackOperationOf(SectionState state) {
    for (IBackOperation* screen : FindObjectsByType<IBackOperation>()) {
        // The first match ends the search, so if two live screens report the same state, only one
        // gets the press.
        if (screen->BackKeyState() != state) continue;
        Guarded(dynamic_cast<const Object*>(screen), "BackBtnClicked", [&] { screen->BackBtnClicked(); });
        return true;
    }
    return false;
}

void AndroidBackBtnManager::BackKeyPressed() {
    switch (_sectionSatus) {
        case SectionState::FirstMenu:
            // Quitting happens only through the callback handed to the question; without a
            // dialogue service the press does nothing. The callback captures this, so the manager
            // must outlive the open question.
            if (IDialogueBox* box = FindSceneService<IDialogueBox>())
                box->ShowAsk(IDialogueBox::Title::ExitKey,
                             IDialogueBox::Message::WantToQuitTheGameQuestionKey, [this] { Quit(); });
            break;
        case SectionState::MainSection_Booth: {
            // Only here does an open dialogue keep the key from acting: it would pause behind a question.
            IDialogueBox* box = FindSceneService<IDialogueBox>();
            if (box && box->DialogueBoxIsActive()) break;
            if (PauseMenu* pause = FindFirstObjectByType<PauseMenu>()) pause->PauseMenuBtnClicked();
            break;
        }
        // A second press resumes the game only if the state has been switched from the booth to
        // this one by then.
        case SectionState::MainSection_PauseMenu:
            if (PauseMenu* pause = FindFirstObjectByType<PauseMenu>()) pause->ResumeBtnClicked();
            break;
        case SectionState::None:
            break;
        default:
            // Every other screen (settings, stories, other games, calendar, and those of later screens such
            // as decoration or collections) answers for its own state; none live: nothing.
            CallBackOperationOf(_sectionSatus);
            break;
    }
}

}  // namespace vk
