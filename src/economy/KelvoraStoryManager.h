#pragma once
// The sea-border chapter's one scripted notice: after the war with the Arabian bloc the blocs weigh the
// country anew (the fifth day's opening).

#include "contracts/IKelvoraStoryManager.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class KelvoraStoryManager : public Component, public IKelvoraStoryManager {
    VK_REFLECTABLE;

public:
    KelvoraStoryManager() = default;
    KelvoraStoryManager(const KelvoraStoryManager&) = default;

    void ShowCountryParamChangeInfo() override;
};

}  // namespace vk
