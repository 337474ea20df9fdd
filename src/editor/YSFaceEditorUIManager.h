#pragma once
// Lays the face designer's screen out for its use: the story editor's title and back button, or in
// standalone use the next button, the menu's back button and the preset buttons moved up; side columns
// shrunk on narrow screens.

#include "core/FisrtsceneSceneData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"

namespace vk {

class YSFaceEditorUIManager : public Component {
    VK_REFLECTABLE;

public:
    YSFaceEditorUIManager() = default;
    YSFaceEditorUIManager(const YSFaceEditorUIManager&) = default;

    void Init(FirstMenuChosenSection firstMenuChosenSection);

private:
    Ref<Transform> _leftArea;
    Ref<Transform> _rightArea;
    Ref<Transform> _world3CharParent;
    Ref<GameObject> _ysFaceEditorTitle;
    Ref<GameObject> _nextBtn;
    Ref<GameObject> _backBtnFaceEditor;
    Ref<GameObject> _backBtnCharDesign;
    Ref<RectTransform> _saveAsPresetBtn;
    Ref<RectTransform> _loadPresetBtn;
    float _scaleFactor = 1;
    FirstMenuChosenSection _firstMenuChosenSection = FirstMenuChosenSection::CharacterDesignAndShare;
};

}  // namespace vk
