#pragma once
// List assets of designer content: texts and scene references.

#include <string>
#include <vector>

#include "core/AssetBaseSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"

namespace vk {

class StringList : public Asset {
public:
    std::vector<std::string> List;
};

// One scene reference: the scene's path as packaged ("scenes/FirstScene"); its name is the file name.
class SceneData : public Asset {
public:
    std::string Scene;
    std::string SceneName() const;
};

class SceneDataList : public AssetBaseSingleton<SceneDataList> {
public:
    std::vector<Ref<SceneData>> SceneList;
    // The scene paths, in list order.
    std::vector<std::string> GetAllSceneName() const;
};

}  // namespace vk
