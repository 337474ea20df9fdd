#pragma once
// Loads, with the scene that holds it, the assets the game needs configured from its first frame (the build
// configuration, the localization system): loading an asset applies its settings.

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class StartupAssets : public Component {
public:
    std::vector<Ref<Asset>> _assets;
};

}  // namespace vk
