/*
 * Puts a saved face onto a rig of existing sprite slots. Init stores the face, draws it and then
 * sets the scale of the whole rig; Render can be called again to redraw the stored face. Each
 * drawing starts by switching the slots off, so nothing of an earlier face remains. Parts are
 * matched to slot groups by type and elements to slots by index, and whatever finds no place is
 * counted for one warning at the end.
 */
#include "editor/CharParentWorld3DRenderer.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(YSCharRendererElement, YSCharRendererElement, Transform, SR);
VK_TYPE(YSCharRendererPart, YSCharRendererPart, Type, UICharRendererElements);
// The face is not in this list; it arrives through Init.
VK_TYPE(CharParentWorld3DRenderer, Component, _charSprites, _charRendererParts);

void CharParentWorld3DRenderer::Init(std::shared_ptr<const FaceInfoSaveData> faceInfo, float scaleFactor) {
    // Must come before Render, which reads the stored face. The shared pointer keeps the record
    // alive for later redraws.
    _faceInfo = std::move(faceInfo);
    Render();
    transform().SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
}

void CharParentWorld3DRenderer::Render() {
    for (const YSCharRendererPart& group : _charRendererParts)
        for (const YSCharRendererElement& slot : group.UICharRendererElements)
            if (slot.SR) slot.SR->gameObject().SetActive(false);
    // With no face the rig stays blank, as the slots are already off.
    if (!_faceInfo) return;
    const CharSprites* sprites = _charSprites.Get();
    int unshown = 0;
    for (const YSCharPartSaveData& part : _faceInfo->CharParts) {
        const YSCharRendererPart* group = nullptr;
        // The first group of the type wins. Two parts of one type would share that group, the
        // later one overwriting from slot 0.
        for (const YSCharRendererPart& g : _charRendererParts)
            if (g.Type == part.Type) {
                group = &g;
                break;
            }
        if (!group) {
            unshown += static_cast<int>(part.CharElements.size());
            continue;
        }
        const std::size_t slots = group->UICharRendererElements.size();
        // A part with 5 elements on a group of 3 slots adds 2 to the count, and the loop below
        // draws the first 3.
        if (part.CharElements.size() > slots) unshown += static_cast<int>(part.CharElements.size() - slots);
        for (std::size_t i = 0; i < part.CharElements.size() && i < slots; ++i) {
            const YSCharElementSaveData& element = part.CharElements[i];
            const YSCharRendererElement& slot = group->UICharRendererElements[i];
            SpriteRenderer* sr = slot.SR.Get();
            if (!sr) continue;
            sr->gameObject().SetActive(true);
            // A name the list does not hold gives a null sprite; the slot is still switched on and
            // is not counted as unshown.
            sr->SetSprite(sprites ? sprites->Find(element.ChoosedSpriteName) : nullptr);
            sr->SetColor(element.Color);
            if (vk::Transform* t = slot.Transform.Get()) {
                t->SetLocalPosition(element.Position);
                t->SetLocalScale(element.Scale);
                t->SetEulerAngles(element.Rotation);
            }
        }
    }
    if (unshown > 0)
        Log::Warning("The designed face '{}' has {} element(s) this rig has no slot for; they are not drawn",
                     _faceInfo->Name, unshown);
}

}  // namespace vk
