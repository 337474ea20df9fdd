#pragma once
// An object template: the document of a prefab file. Each Instantiate builds a new, independent copy from it
// inside an activation batch, so the copy is fully wired before its first Awake.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/Asset.h"

namespace vk {

class GameObject;
class Transform;

class Prefab : public Asset {
public:
    Prefab() = default;
    Prefab(const Prefab&) = default;
    void SetDocument(nlohmann::json document, std::string file) {
        _document = std::move(document);
        _file = std::move(file);
    }
    const nlohmann::json& document() const { return _document; }
    const std::string& file() const { return _file; }

    // A new copy under `parent` (or a root of the active scene); null, with errors logged, when it cannot be
    // built.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    nlohmann::json _document;
    std::string _file;
};

}  // namespace vk
