#pragma once
// The main menu's save button: makes sure the player is signed in with the platform, then has the sync
// queue send what it holds for the service, and reports the outcome in the shared dialogue box.

#include "contracts/ICloudSaveProgress.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class CloudSaveProgress : public PersistentBaseSingleton<CloudSaveProgress>, public ICloudSaveProgress {
    VK_REFLECTABLE;

public:
    void TryToSave() override;

private:
    static void ShowResult(bool success);
};

}  // namespace vk
