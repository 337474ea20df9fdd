/*
 * Runs one save attempt as a chain of early exits: the sign-in gate comes first, then the stored
 * user id, then the sync cache, and the first step that applies ends the attempt. A login started
 * here gets no continuation from this code, so saving takes another call to TryToSave afterwards.
 * The outcome of a sync comes back through a callback into ShowResult, which the path without
 * cached data calls directly.
 */
#include "online/CloudSaveProgress.h"

#include "contracts/IDialogueBox.h"
#include "contracts/IFW_SyncApi.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "online/PlatformLoginManager.h"

namespace vk {

VK_TYPE_NO_FIELDS(CloudSaveProgress, Component);
VK_METHODS(CloudSaveProgress, TryToSave);

// Static, so the sync callback needs no pointer to this component. The box is looked up at call
// time, so a reply that arrives after a scene change does not use an old pointer.
void CloudSaveProgress::ShowResult(bool success) {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) return;
    if (success)
        box->Show(IDialogueBox::Title::Successfull, IDialogueBox::Message::ProgressSavedSuccessfully,
                  ButtonData(IDialogueBox::CommonText::OkKey));
    else
        box->Show(IDialogueBox::Title::Failed, IDialogueBox::Message::SavingProgressFailed,
                  ButtonData(IDialogueBox::CommonText::OkKey));
}

void CloudSaveProgress::TryToSave() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    // Anything but the exact text "Yes" counts as not signed in, an empty value included.
    if (FW_PlayerPrefsMaganer::AcceptPlatformLogin() != "Yes") {
        if (box)
            box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::YouAreNotLoggedIn,
                      {ButtonData(IDialogueBox::CommonText::CancelKey),
                       ButtonData(IDialogueBox::CommonText::Login, [] {
                           // Looked up when the button is pressed, not when the box is built, so
                           // the button keeps no pointer to the manager.
                           if (PlatformLoginManager* login = PlatformLoginManager::GetInstance())
                               login->Login();
                       })});
        return;
    }
    if (FW_PlayerPrefsMaganer::PlatformUserIDToken().empty()) {
        Log::Info("CloudSaveProgress: the sign-in was accepted before but no user id is stored; signing in");
        if (PlatformLoginManager* login = PlatformLoginManager::GetInstance()) login->PlatformLogin();
        return;
    }
    IFW_SyncApi* sync = FindSceneService<IFW_SyncApi>();
    if (sync && sync->IsThereAnyDataInCache()) {
        Log::Info("CloudSaveProgress: There Is Sync Data In Cache");
        // The waiting box goes up before the sync starts. In the other order, a callback that came
        // at once would have its result covered by the waiting text.
        if (box)
            box->Show(IDialogueBox::Title::Waiting, IDialogueBox::Message::PleaseWait,
                      ButtonData(IDialogueBox::CommonText::CancelKey));
        sync->TryToSyncCachedSaveData(false, [](bool success) { ShowResult(success); });
        return;
    }
    Log::Info("CloudSaveProgress: There Is No Any Sync Data In Cache");
    // No request is made on this path: an empty cache has nothing to send, which counts as saved.
    ShowResult(true);
}

}  // namespace vk
