/*
 * Keeps a single button of a row selected: enabling collects the row's buttons, and a click on an
 * unselected one resets them all before marking itself.
 */
#include "economy/SkinChooserTopThemeBtn.h"

#include "economy/BoothSkinChooser.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void SkinChooserTopThemeBtn::OnEnable() {
    _allTopThemeBtns.clear();
    if (Transform* row = transform().parent())
        _allTopThemeBtns = row->gameObject().template GetComponentsInChildren<SkinChooserTopThemeBtn>(true);
}

void SkinChooserTopThemeBtn::BtnClicked() {
    if (!Selected) {
        // The row includes this button, so its own selected state and sprite must be set after the
        // loop.
        for (SkinChooserTopThemeBtn* button : _allTopThemeBtns) {
            button->Selected = false;
            if (Image* bg = button->BgSR.Get()) bg->sprite = _bgNormalSprite;
        }
        Selected = true;
        if (Image* bg = BgSR.Get()) bg->sprite = _bgSelectedSprite;
    }
    // Runs for an already selected button too, so a repeated click still moves the strips.
    if (BoothSkinChooser* screen = BoothSkinChooser::GetInstance()) screen->MoveThemeToTheFirst(_theme);
}

VK_TYPE(SkinChooserTopThemeBtn, Component, _theme, _bgNormalSprite, _bgSelectedSprite, BgSR, Selected);
VK_METHODS(SkinChooserTopThemeBtn, BtnClicked);

}  // namespace vk
