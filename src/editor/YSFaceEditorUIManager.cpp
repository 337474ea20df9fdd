/*
 * Switches the designer screen between standalone use and the story editor, choosing the visible
 * title and buttons from the section passed to Init and fitting the side columns to the screen's
 * aspect.
 */
#include "editor/YSFaceEditorUIManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

VK_TYPE(YSFaceEditorUIManager, Component, _leftArea, _rightArea, _world3CharParent, _ysFaceEditorTitle,
        _nextBtn, _backBtnFaceEditor, _backBtnCharDesign, _saveAsPresetBtn, _loadPresetBtn, _scaleFactor);

void YSFaceEditorUIManager::Init(FirstMenuChosenSection firstMenuChosenSection) {
    _firstMenuChosenSection = firstMenuChosenSection;
    if (Transform* root = _world3CharParent.Get())
        if (Transform* view = root->parent()) view->gameObject().SetActive(true);
    const float aspect = Screen::aspect();
    if (aspect < 1.7f) {
        // The scale is set outright, so repeated calls do not compound it: aspect 1.5 with a
        // _scaleFactor of 0.6 gives 0.9. From 1.7 upwards the columns keep the scale they have.
        const float a = aspect * _scaleFactor;
        for (const Ref<Transform>* side : {&_leftArea, &_rightArea})
            if (Transform* t = side->Get()) t->SetLocalScale({a, a, a});
    }
    const bool standalone = firstMenuChosenSection == FirstMenuChosenSection::CharacterDesignAndShare;
    const auto show = [](const Ref<GameObject>& o, bool on) {
        if (GameObject* g = o.Get()) g->SetActive(on);
    };
    show(_ysFaceEditorTitle, !standalone);
    show(_backBtnFaceEditor, !standalone);
    show(_nextBtn, standalone);
    show(_backBtnCharDesign, standalone);
    if (standalone) {
        // Only x is set; each button keeps its current height.
        if (RectTransform* save = _saveAsPresetBtn.Get())
            save->SetAnchoredPosition({180, save->anchoredPosition().y});
        if (RectTransform* load = _loadPresetBtn.Get())
            load->SetAnchoredPosition({440, load->anchoredPosition().y});
    }
}

}  // namespace vk
