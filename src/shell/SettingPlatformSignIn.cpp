/*
 * Shows whether the player is signed in to the platform's games service and toggles it, going by
 * the login service's stored "Yes" or "No". The service is looked up on each use, and a scene
 * without one reads as disconnected.
 */
#include "shell/SettingPlatformSignIn.h"

#include "contracts/IPlatformLogin.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(SettingPlatformSignIn, Component, _valueText);
VK_METHODS(SettingPlatformSignIn, ToggleConnection);

namespace {
constexpr bool RunsOnAndroid = false;  // the desktop build has no games service
}

void SettingPlatformSignIn::OnEnable() {
    if (!RunsOnAndroid) {
        gameObject().SetActive(false);
        // The parent's layout is rebuilt at once, so the hidden row leaves no gap until a later
        // layout pass.
        if (Transform* parent = gameObject().transform().parent())
            if (auto* rect = parent->gameObject().GetComponent<RectTransform>())
                LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        return;
    }
    UpdateValueText();
}

void SettingPlatformSignIn::UpdateValueText() {
    const IPlatformLogin* login = FindSceneService<IPlatformLogin>();
    // Anything but an exact "Yes" shows as disconnected, including a decision not made yet.
    const bool connected = login && login->AcceptPlatformLogin() == "Yes";
    if (TextView* label = _valueText.Get())
        label->SetKey(
            connected ? "UI/setting/platform_sign_in/connected" : "UI/setting/platform_sign_in/disconnected",
            MainStoryName::Casual);
}

void SettingPlatformSignIn::ToggleConnection() {
    IPlatformLogin* login = FindSceneService<IPlatformLogin>();
    if (!login) return;
    const std::string decision = login->AcceptPlatformLogin();
    if (decision == "Yes") {
        login->LogOut();
        UpdateValueText();
    } else if (decision == "No") {
        // The label is not redrawn on this path; it keeps its text until UpdateValueText runs
        // again.
        login->Login();
    }
}

}  // namespace vk
