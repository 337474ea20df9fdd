/*
 * Prepares the scene in a fixed order when the component is enabled: services first, then texts,
 * then a clean set of panels, and last the story list or the face designer. The order matters
 * because the choice is read from the scene-data holder, which may only just have been made.
 * Missing pieces are logged and the remaining steps still run.
 */
#include "editor/YourStoryManager.h"

#include <memory>

#include "contracts/IDialogueBox.h"
#include "core/PersistentData.h"
#include "core/SceneService.h"
#include "editor/YSFaceEditor.h"
#include "editor/YSStoriesManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YourStoryManager, Component, _panels, _bgImage, _persistentDataTemplate, _dialogueBoxTemplate,
        _localizationSystem);

namespace {

// A service kept across scenes takes its whole root along, so it is made as a root of its own rather than
// under this scene's objects.
void MakeIfMissing(bool exists, const Prefab* prefab, const char* what) {
    // A service that already exists is left alone, so returning to this scene makes no second one.
    // An unassigned prefab and a failed instantiation end in the same error line.
    if (exists) return;
    if (!prefab || !prefab->Instantiate()) Log::Error("[YourStory] the {} cannot be made", what);
}

}  // namespace

void YourStoryManager::OnEnable() {
    BaseSingleton<YourStoryManager>::OnEnable();
    MakeIfMissing(PersistentData::GetInstance() != nullptr, _persistentDataTemplate.Get(),
                  "scene-data holder");
    MakeIfMissing(FindSceneService<IDialogueBox>() != nullptr, _dialogueBoxTemplate.Get(), "dialogue box");

    // The system assigned in the scene wins over the running instance; the check below avoids
    // loading the general texts twice.
    LocalizationSystem* texts =
        _localizationSystem ? _localizationSystem.Get() : LocalizationSystem::GetInstance();
    if (texts && !texts->CommonIsLoaded()) texts->LoadCommon();
    if (!texts) Log::Error("[YourStory] no localization texts; the editor shows keys");

    // Hidden before the switch, so that this loop cannot close a panel that Init opens.
    for (const Ref<GameObject>& panel : _panels)
        if (GameObject* go = panel.Get()) go->SetActive(false);
    if (GameObject* bg = _bgImage.Get()) bg->SetActive(true);

    PersistentData* holder = PersistentData::GetInstance();
    // Without a holder there is no menu choice to read, and the face designer opens.
    const FirstMenuChosenSection chosen = holder ? holder->FisrtsceneSceneData.ChosenSection()
                                                 : FirstMenuChosenSection::CharacterDesignAndShare;
    switch (chosen) {
        case FirstMenuChosenSection::YourStory:
            if (YSStoriesManager* stories = YSStoriesManager::GetInstance())
                stories->Init();
            else
                Log::Error("[YourStory] the scene has no story list");
            break;
        case FirstMenuChosenSection::CharacterDesignAndShare:
            if (YSFaceEditor* designer = YSFaceEditor::GetInstance())
                designer->Init(true, std::make_shared<EntrantInfoSaveData>());
            else
                Log::Error("[YourStory] the scene has no face designer");
            break;
        // Another choice opens nothing: the panels stay hidden over the background.
        default:
            break;
    }
}

}  // namespace vk
