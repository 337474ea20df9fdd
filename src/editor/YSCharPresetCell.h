#pragma once
// One cell of the saved faces: the face's name and its picture; a click hands the face to the list.

#include <string>

#include <memory>

#include "editor/YSUICharacterRenderer.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

struct FaceInfoSaveData;

class YSCharPresetCell : public Component {
    VK_REFLECTABLE;

public:
    // Shows the face; an empty name leaves the label as it was.
    void Init(std::shared_ptr<FaceInfoSaveData> faceInfo);
    void CellBtnClicked();
    const std::shared_ptr<FaceInfoSaveData>& Face() const { return _faceInfo; }
    std::string Label() const { return _nameText ? _nameText->text : std::string(); }

private:
    Ref<UIText> _nameText;
    Ref<YSUICharacterRenderer> _characterRenderer;
    bool _isClickable = true;
    float scaleFactor = 0.35f;
    std::shared_ptr<FaceInfoSaveData> _faceInfo;
};

}  // namespace vk
