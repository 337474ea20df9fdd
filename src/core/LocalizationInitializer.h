#pragma once
// Loads the general texts as soon as the first scene wakes, so the splash and menus find them.

#include "core/LocalizationSystem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class LocalizationInitializer : public Component {
public:
    // The localization asset; the singleton when not wired.
    Ref<LocalizationSystem> _localizationSystem;

protected:
    void Awake() override;
};

}  // namespace vk
