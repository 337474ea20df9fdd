/*
 * Supplies what the service calls have in common: the device and version texts of a request, the
 * log lines for a failed reply, a check for the test scene and the lookup of the requester beside
 * a call. The functions keep no state between calls, so they can be used in any order.
 */
#include "online/FW_ApiCall.h"

#include <sys/utsname.h>

#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "online/FW_CommonConst.h"
#include "online/FW_JsonWebRequesterApi.h"

namespace vk {

std::string FW_ApiCall::GameVersion() {
    return GameConfig::AppVersion;
}

std::string FW_ApiCall::DeviceModel() {
    utsname names{};
    // When uname fails the bare word stands alone; otherwise the machine type follows it, as in
    // "Desktop x86_64".
    if (uname(&names) != 0) return "Desktop";
    return std::string("Desktop ") + names.machine;
}

std::string FW_ApiCall::OsType() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    // This is the kernel's name and release, not those of the distribution.
    return std::string(names.sysname) + " " + names.release;
}

void FW_ApiCall::LogFailedReply(int code, const std::vector<std::string>& errors, bool logErrors) {
    if (code == 401) Log::Info("Code 401 , Required field or unknown error");
    if (code == 200) Log::Info("Code 200 User details returned successfully");
    // The flag covers only the error texts below; the code lines above are written either way.
    if (!logErrors) return;
    for (const std::string& error : errors) Log::Info("error: {}", error);
}

bool FW_ApiCall::InTestApiScene() {
    Engine* engine = Engine::TryCurrent();
    // Without a current engine there is no active scene, and the answer is false.
    Scene* active = engine ? engine->Scenes().ActiveScene() : nullptr;
    return active && active->name() == FW_CommonConst::Test_API_SCENE_NAME;
}

FW_JsonWebRequesterApi* FW_ApiCall::RequesterOf(Component& call) {
    auto* requester = call.gameObject().GetComponent<FW_JsonWebRequesterApi>();
    // Without a service nothing would be sent anyway.
    if (!requester && FW_CommonConst::ServiceConfigured())
        Log::Error("'{}' has no web requester on its object", call.DebugName());
    return requester;
}

}  // namespace vk
