#pragma once
// The outcome of the version check: whether the running version must or should be updated, and the update
// dialogs whose button opens the app's store page. A forced update also stops the calls that read the
// player's data (profile, cloud progress).

#include <string>

#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class FW_NewVersionManager : public PersistentBaseSingleton<FW_NewVersionManager> {
    VK_REFLECTABLE;

public:
    enum class NewVersionStatus : int { NotImportant = 0, Recommended = 1, Force = 2 };

    // Class-wide for the run: false until a list has been evaluated.
    static inline bool NewVersionIsChecked = false;
    static inline NewVersionStatus NewVersionState = NewVersionStatus::NotImportant;
    static void ResetRunState() {
        NewVersionIsChecked = false;
        NewVersionState = NewVersionStatus::NotImportant;
    }

    void TryToShowUpdatePopup();
    void UpdateBtnClick();

private:
    Routine IEShowRecommendedDialog();
    Routine IEShowForceDialog();

    std::string _androidStoreUrl = "https://varkona.example/store/android";
    std::string _iosStoreUrl = "https://varkona.example/store/ios";
    std::string _desktopStoreUrl = "https://varkona.example/store";
};

}  // namespace vk
