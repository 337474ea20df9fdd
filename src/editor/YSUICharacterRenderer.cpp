/*
 * Redraws a saved face by switching every slot off and then filling one slot for each saved
 * element that has a group, a slot and a findable sprite. Init keeps the face and the designer
 * root's position, draws once and scales the whole object. Render can be called again later to
 * pick up changes, but before Init has supplied a face it only clears.
 */
#include "editor/YSUICharacterRenderer.h"

#include "editor/YSFaceEditor.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(YSUICharRendererElement, YSUICharRendererElement, RT, Image);
VK_TYPE(YSUICharRendererPart, YSUICharRendererPart, Type, UICharRendererElements);
VK_TYPE(YSUICharacterRenderer, Component, _uIcharRendererParts, _cameraHeight, _canvasPixelHeight);

void YSUICharacterRenderer::ClearUIFace() {
    for (const YSUICharRendererPart& g : _uIcharRendererParts)
        for (const YSUICharRendererElement& slot : g.UICharRendererElements)
            if (slot.Image) slot.Image->gameObject().SetActive(false);
}

void YSUICharacterRenderer::Init(std::shared_ptr<const FaceInfoSaveData> faceInfo, float scaleFactor) {
    // Read once here and kept for every later Render; without a designer or its root, the earlier
    // offset stays (zero at first).
    if (const YSFaceEditor* editor = YSFaceEditor::GetInstance())
        if (const Transform* root = editor->WorldCharParent())
            _worldPad = {root->position().x, root->position().y};
    // The face is shared, not copied, so edits made to it elsewhere show at the next Render.
    _faceInfo = std::move(faceInfo);
    Render();
    transform().SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
}

void YSUICharacterRenderer::Render() {
    ClearUIFace();
    if (!_faceInfo) return;
    const YSFaceEditor* editor = YSFaceEditor::GetInstance();
    // With the defaults 720 / 10 gives 72 canvas pixels per world unit. A zero camera height gives
    // 0 instead of a division by zero.
    const float unit = _cameraHeight != 0 ? _canvasPixelHeight / _cameraHeight : 0;
    for (const YSCharPartSaveData& part : _faceInfo->CharParts) {
        const YSUICharRendererPart* group = nullptr;
        for (const YSUICharRendererPart& g : _uIcharRendererParts)
            if (g.Type == part.Type) {
                group = &g;
                break;
            }
        if (!group) continue;
        // Stops at the shorter list: surplus elements are not drawn, and surplus slots stay off
        // from ClearUIFace.
        for (std::size_t i = 0; i < part.CharElements.size() && i < group->UICharRendererElements.size();
             ++i) {
            const YSCharElementSaveData& e = part.CharElements[i];
            const YSUICharRendererElement& slot = group->UICharRendererElements[i];
            const Sprite* sprite = editor ? editor->FindSprite(e.ChoosedSpriteName) : nullptr;
            // Nothing to measure without a sprite: the slot stays off.
            if (!slot.Image || !slot.RT || !sprite) continue;
            slot.Image->gameObject().SetActive(true);
            slot.Image->sprite = sprite->reference;
            slot.Image->SetColor(e.Color);
            // The box keeps the sprite's own proportions and pivot (interface images have no fitting mode),
            // so the element's point lands where the designer put it.
            slot.RT->SetPivot(sprite->pivot);
            // A sprite 200 pixels wide at 100 pixels per unit is 2 units, so 144 canvas pixels
            // when the unit is 72.
            slot.RT->SetSizeDelta({sprite->rect.width / sprite->pixelsPerUnit * unit,
                                   sprite->rect.height / sprite->pixelsPerUnit * unit});
            slot.RT->SetAnchoredPosition(
                {(e.Position.x - _worldPad.x) * unit, (e.Position.y - _worldPad.y) * unit});
            slot.RT->transform().SetLocalScale({e.Scale.x, e.Scale.y, 1});
            slot.RT->transform().SetEulerAngles(e.Rotation);
        }
    }
}

}  // namespace vk
