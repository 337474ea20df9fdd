/*
 * Shows one dialogue about the blocs' changed balance, looking the box up in the scene at each
 * call and holding no state between calls.
 */
#include "economy/KelvoraStoryManager.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(KelvoraStoryManager, Component);
VK_METHODS(KelvoraStoryManager, ShowCountryParamChangeInfo);

void KelvoraStoryManager::ShowCountryParamChangeInfo() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Warning("The blocs' new balance cannot be told: no dialogue box");
        return;
    }
    // The OK button carries an empty action, so closing the box triggers nothing further here.
    box->Show(IDialogueBox::Title::SoudiPeaceResultTitle, IDialogueBox::Message::SoudiPeaceResultDesc,
              {ButtonData(IDialogueBox::CommonText::OkKey, [] {})}, MainStoryName::StraitofKelvora,
              MainStoryName::StraitofKelvora);
}

}  // namespace vk
