/*
 * Shows the update dialog that fits the stored outcome of the version check. That outcome is
 * class-wide state and must be set before TryToShowUpdatePopup is called; until then the call only
 * logs. Each dialog runs as a routine that waits briefly, finds the scene's dialogue box and shows
 * it with an OK button, which leads to UpdateBtnClick and the store page.
 */
#include "online/FW_NewVersionManager.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/LinkOpener.h"

namespace vk {

VK_TYPE(FW_NewVersionManager, Component, _androidStoreUrl, _iosStoreUrl, _desktopStoreUrl);
VK_ENUM(FW_NewVersionManager::NewVersionStatus, NotImportant, Recommended, Force);

namespace {
// The comma expression registers the hook while this constant is initialised, so the class-wide
// outcome returns to its defaults whenever the engine runs its reset hooks.
const bool kResetHook = (Engine::AddResetHook([] { FW_NewVersionManager::ResetRunState(); }), true);
constexpr float kDialogDelaySeconds = 0.5f;
}  // namespace

void FW_NewVersionManager::TryToShowUpdatePopup() {
    if (!NewVersionIsChecked) {
        Log::Info("New Version Is not Checked completely");
        return;
    }
    // NotImportant matches neither test, so a finished check that found no needed update shows
    // nothing.
    if (NewVersionState == NewVersionStatus::Recommended) StartRoutine(IEShowRecommendedDialog());
    if (NewVersionState == NewVersionStatus::Force) StartRoutine(IEShowForceDialog());
}

Routine FW_NewVersionManager::IEShowRecommendedDialog() {
    co_await WaitRealSeconds(kDialogDelaySeconds);
    Log::Info("Update is Available! (Recommended) Please Update The Game");
    // Looked up after the wait, so it is the box present at that moment that counts. With none,
    // the routine ends and nothing tries again.
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) co_return;
    // The button can be pressed long after this routine has ended, so the callback tests the Ref
    // before it uses the manager.
    Ref<FW_NewVersionManager> self(this);
    box->Show(IDialogueBox::Title::UpdateIsAvailableKey, IDialogueBox::Message::PleaseUpdateTheGame,
              {ButtonData(IDialogueBox::CommonText::NotNow), ButtonData(
                                                                 IDialogueBox::CommonText::OkKey,
                                                                 [self] {
                                                                     if (self) self->UpdateBtnClick();
                                                                 },
                                                                 MainStoryName::Casual, false)});
}

Routine FW_NewVersionManager::IEShowForceDialog() {
    co_await WaitRealSeconds(kDialogDelaySeconds);
    Log::Info("Update is Available, Please Update The Game (Force)");
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) co_return;
    Ref<FW_NewVersionManager> self(this);
    // OK is the sole button here, so unlike the recommended dialog this one offers no way to
    // postpone.
    box->Show(IDialogueBox::Title::UpdateIsAvailableKey, IDialogueBox::Message::PleaseUpdateTheGame,
              {ButtonData(
                  IDialogueBox::CommonText::OkKey,
                  [self] {
                      if (self) self->UpdateBtnClick();
                  },
                  MainStoryName::Casual, false)});
}

void FW_NewVersionManager::UpdateBtnClick() {
    // The desktop build opens the desktop page.
    LinkOpener::Open(_desktopStoreUrl);
}

}  // namespace vk
