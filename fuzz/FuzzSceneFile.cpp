// A scene file as the loader reads it: parsed, then built into the active scene with errors collected; the
// built objects are destroyed again so each input starts from an empty scene.

#include "FuzzEngine.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vk::fuzz::TheEngine();
    nlohmann::json doc = nlohmann::json::parse(vk::fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    std::vector<std::string> errors;
    for (vk::GameObject* root : vk::PrefabBuilder::BuildScene(doc, "scenes/Fuzz.json", &errors))
        vk::Object::DestroyImmediate(root);
    return 0;
}
