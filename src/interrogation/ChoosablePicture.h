#pragma once
// One accused in a picture's row on the board: his figure inside a small frame and his name on a sticker.

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SpriteRenderer;
class WorldTextRenderer;

class ChoosablePicture : public Component {
    VK_REFLECTABLE;

public:
    ChoosablePicture() = default;
    ChoosablePicture(const ChoosablePicture&) = default;

    void SetImage(Prefab* image);
    void SetName(const std::string& name);
    const std::string& GetName() const { return _accusedName; }
    // Every sprite of the picture, its figure included, at this alpha.
    void SetAlpha(float alpha);
    float BackgroundWidth() const;

    Ref<WorldTextRenderer> _stickerName;
    Ref<Transform> _mask;
    Ref<GameObject> _fram;
    Vector3 _localScale{0.29f, 0.268f, 1};
    Ref<Prefab> ImageTemplate;

private:
    std::string _accusedName;
};

}  // namespace vk
