#pragma once
// Writes built objects back in the object format (the inverse of PrefabBuilder, instances flattened):
// references inside the written tree become "$obj" paths, references to assets "$ref" ids.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vk {

class GameObject;

class PrefabWriter {
public:
    static nlohmann::json WritePrefab(const GameObject& root, const std::string& name);
    static nlohmann::json WriteScene(const std::vector<GameObject*>& roots, const std::string& name);
};

}  // namespace vk
