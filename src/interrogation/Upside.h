#pragma once
// The accused in the room view: his figure under the lamp, its top placed below the top of the view by the
// pad and his record's bulb distance.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AccusedDocData;
class Material;

class Upside : public Component {
    VK_REFLECTABLE;

public:
    Upside() = default;
    Upside(const Upside&) = default;

    void Init(AccusedDocData* accusedDocData);
    GameObject* Character() const;

    Ref<Transform> _characterRoot;
    float _charPadY = 1;
    Ref<Material> _spritesDefaultMaterial;

private:
    void InitCharacter();

    Ref<AccusedDocData> _accusedDocData;
};

}  // namespace vk
