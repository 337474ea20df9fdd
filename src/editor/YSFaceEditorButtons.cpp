/*
 * Turns clicks on the part, element and sprite buttons into calls on the single YSFaceEditor. Init
 * or UpdateAndRender stores what a button stands for and draws it, and a click sends the stored
 * values back. A click clears the marks of its own group, marks its button and then reports;
 * without a designer it does nothing.
 */
#include "editor/YSFaceEditorButtons.h"

#include <string>

#include "editor/YSFaceEditor.h"
#include "editor/YSUICharElement.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSUICharPartBtn, Component, Image, BgSelected, _cloneNumberText, _charPartType);
VK_METHODS(YSUICharPartBtn, BtnClicked);
VK_TYPE(YSUICharElementBtn, Component, Image, BgSelected, NumberText);
VK_METHODS(YSUICharElementBtn, BtnClicked);
VK_TYPE(YSUICharElementSpriteBtn, Component, Image, BgSelected, _charPartType);
VK_METHODS(YSUICharElementSpriteBtn, BtnClicked);

namespace {

// A null sprite empties the picture, so a reused button does not keep the one it showed before.
void ShowSprite(const Ref<vk::Image>& image, const Sprite* sprite) {
    if (vk::Image* i = image.Get()) i->sprite = sprite ? sprite->reference : std::string();
}

}  // namespace

void YSUICharPartBtn::Init(YSCharPartType charPartType, Sprite* icon,
                           const std::vector<YSUICharPart>& uICharParts) {
    _charPartType = charPartType;
    ShowSprite(Image, icon);
    const YSUICharPart* part = nullptr;
    // The loop does not stop at a match, so the last entry of the type counts; with none, part
    // stays null and the number is hidden.
    for (const YSUICharPart& p : uICharParts)
        if (p.Type == charPartType) part = &p;
    if (UIText* clone = _cloneNumberText.Get()) {
        const bool shown = part && part->HasCloneNumber;
        clone->gameObject().SetActive(shown);
        if (shown) clone->SetText(std::to_string(part->CloneNumber));
    }
}

void YSUICharPartBtn::DeactiveBgSelected() {
    if (GameObject* mark = BgSelected.Get()) mark->SetActive(false);
}

void YSUICharPartBtn::Mark() {
    if (GameObject* mark = BgSelected.Get()) mark->SetActive(true);
}

void YSUICharPartBtn::BtnClicked() {
    YSFaceEditor* editor = YSFaceEditor::GetInstance();
    if (!editor) return;
    // Clearing comes first, since afterwards it would take this button's new mark off as well.
    editor->ClearPartMarks();
    Mark();
    editor->UICharPartBtnClicked(_charPartType);
}

void YSUICharElementBtn::UpdateAndRender(YSCharPartType charPartType, int number, Sprite* sprite) {
    _charPartType = charPartType;
    ShowSprite(Image, sprite);
    UpdateNumber(number);
}

// The label and the number a click reports change together: after UpdateNumber(2) the button reads
// 2 and reports 2.
void YSUICharElementBtn::UpdateNumber(int number) {
    _number = number;
    if (UIText* label = NumberText.Get()) label->SetText(std::to_string(number));
}

void YSUICharElementBtn::SetMarked(bool on) {
    if (GameObject* mark = BgSelected.Get()) mark->SetActive(on);
}

void YSUICharElementBtn::BtnClicked() {
    YSFaceEditor* editor = YSFaceEditor::GetInstance();
    if (!editor) return;
    editor->ClearElementMarks();
    SetMarked(true);
    editor->UICharElementBtnClicked(_charPartType, _number);
}

void YSUICharElementSpriteBtn::UpdateAndRender(YSCharPartType charPartType, Sprite* sprite) {
    _charPartType = charPartType;
    // The image gets only the sprite's reference string, so the sprite itself is held here for the
    // click to hand over; it may be null.
    _sprite.Reset(sprite);
    ShowSprite(Image, sprite);
}

void YSUICharElementSpriteBtn::SetMarked(bool on) {
    if (GameObject* mark = BgSelected.Get()) mark->SetActive(on);
}

void YSUICharElementSpriteBtn::BtnClicked() {
    YSFaceEditor* editor = YSFaceEditor::GetInstance();
    if (!editor) return;
    editor->ClearSpriteMarks();
    SetMarked(true);
    editor->UICharElementSpriteBtnClicked(_charPartType, _sprite.Get());
}

}  // namespace vk
