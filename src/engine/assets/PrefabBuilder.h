#pragma once
// Builds scene objects from the object format shared by prefabs and scenes:
//
//   {"Name", "Tag", "Layer", "Active", "Transform": {"Position", "Rotation", "Scale"},
//    "Components": [{"$type": "Stamp", member: value, ...}], "Children": [node, ...]}
//
// A child may be {"$instance": "prefabs/booth/Desk", ...}: the prefab is built, then the node's Name, Tag,
// Layer, Active and Transform replace its root's, "Overrides" ({"Drawer#Lock": {members}, "Lamp": {"Active":
// false}}) change objects and components inside it, and "Components" and "Children" add to its root.
// "$obj" paths of a document start at its root (a scene's at a root's name); an instance's own references
// stay inside the instance. Objects nested too deep, a prefab inside itself and a build that would make more
// objects than a budget are reported (naming the file) and left out.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vk {

class GameObject;
class Transform;
class DocumentReadContext;
class Prefab;

class PrefabBuilder {
public:
    // Builds a prefab document's root under `parent` inside an activation batch; errors go to `errors`.
    static GameObject* BuildPrefab(const nlohmann::json& document, const std::string& file, Transform* parent,
                                   std::vector<std::string>* errors = nullptr);
    // The same for a prefab asset; an instance of the prefab inside itself is reported and left out.
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent,
                                   std::vector<std::string>* errors = nullptr);
    // Builds a scene document's roots ({"$scene": name, "Roots": [node, ...]}) in the active scene.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& document, const std::string& file,
                                               std::vector<std::string>* errors = nullptr);
};

}  // namespace vk
