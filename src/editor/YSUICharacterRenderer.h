#pragma once
// Draws a designed face with interface images on a fixed set of image slots (the preset cells, the framed
// picture's frames): element i of a part on slot i of the group of its type, placed by the designer's world
// position measured from the designer's face root, one world unit being canvas height / camera height; each
// image keeps its sprite's proportions and pivot.

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "papers/YSCharPartType.h"

namespace vk {

struct FaceInfoSaveData;

struct YSUICharRendererElement {
    Ref<RectTransform> RT;
    Ref<vk::Image> Image;
};

struct YSUICharRendererPart {
    YSCharPartType Type{};
    std::vector<YSUICharRendererElement> UICharRendererElements;
};

class YSUICharacterRenderer : public Component {
    VK_REFLECTABLE;

public:
    YSUICharacterRenderer() = default;
    YSUICharacterRenderer(const YSUICharacterRenderer&) = default;

    void Init(std::shared_ptr<const FaceInfoSaveData> faceInfo, float scaleFactor);
    void Render();
    void ClearUIFace();

    const std::vector<YSUICharRendererPart>& Parts() const { return _uIcharRendererParts; }

private:
    std::vector<YSUICharRendererPart> _uIcharRendererParts;
    float _cameraHeight = 10;
    float _canvasPixelHeight = 720;
    Vector2 _worldPad;
    std::shared_ptr<const FaceInfoSaveData> _faceInfo;
};

}  // namespace vk
