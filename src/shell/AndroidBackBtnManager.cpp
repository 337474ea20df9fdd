#include "shell/AndroidBackBtnManager.h"

#include <typeindex>

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Guard.h"
#include "engine/object/SceneQuery.h"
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

bool AndroidBackBtnManager::CallBackOperationOf(std::string_view typeName, std::string_view method) {
    // The screens live in the folders below; each registers its back operation for its own back button, and
    // the key calls that same operation on the first such screen found.
    for (Component* c : FindObjectsByType<Component>()) {
        const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
        if (!info || info->name != typeName) continue;
        const MethodInfo* m = info->FindMethod(method);
        if (!m || !m->params.empty()) {
            Log::Error("[BackKey] {} has no registered {}()", typeName, method);
            return false;
        }
        Guarded(c, method, [&] { m->invoke(*c, {}); });
        return true;
    }
    return false;
}

void AndroidBackBtnManager::BackKeyPressed() {
    switch (_sectionSatus) {
        case SectionState::FirstMenu:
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
        case SectionState::MainSection_PauseMenu:
            if (PauseMenu* pause = FindFirstObjectByType<PauseMenu>()) pause->ResumeBtnClicked();
            break;
        case SectionState::Setting:
            CallBackOperationOf("SettingPanel");
            break;
        case SectionState::Collection:
            CallBackOperationOf("BlackMarketCollectionController");
            break;
        case SectionState::Achivement:
            CallBackOperationOf("AchievementController");
            break;
        case SectionState::CharacterDesign_Part1:
            CallBackOperationOf("YSFaceEditor");
            break;
        case SectionState::CharacterDesign_part2:
            CallBackOperationOf("EnvironmentEditor");
            break;
        case SectionState::Decoration:
            CallBackOperationOf("BoothSkinChooser");
            break;
        case SectionState::Calendar:
            CallBackOperationOf("StoryBranchController");
            break;
        case SectionState::StoryMode:
            CallBackOperationOf("MainStoriesPage");
            break;
        case SectionState::OtherGames:
            CallBackOperationOf("OtherGamePage");
            break;
        case SectionState::None:
            break;
    }
}

}  // namespace vk
