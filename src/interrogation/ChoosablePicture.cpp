/*
 * Builds a picture from a figure prefab placed under a mask and a name put on a text, then fades
 * or measures it through its sprite renderers. SetAlpha reaches just the sprites present when it
 * is called, so a figure set afterwards needs another call.
 */
#include "interrogation/ChoosablePicture.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(ChoosablePicture, Component, _stickerName, _mask, _fram, _localScale, ImageTemplate);

void ChoosablePicture::SetImage(Prefab* image) {
    ImageTemplate = image;
    // The template is remembered even when this returns; the figure already under the mask then
    // stays.
    if (!_mask || !image) return;
    // Runs backwards because an immediate destroy shifts the indices of the children behind it.
    for (int i = _mask->childCount() - 1; i >= 0; --i)
        Object::DestroyImmediate(&_mask->GetChild(i)->gameObject());
    GameObject* figure = image->Instantiate(_mask.Get());
    if (!figure) return;
    figure->transform().SetLocalScale(_localScale);
    figure->transform().SetLocalPosition({0, 0, 0});
    if (const Renderer* frame = _fram ? _fram->GetComponent<Renderer>() : nullptr) {
        const Bounds b = frame->bounds();
        const float d = Room2Pointer::GetTopAndPivotDifferent(*figure);
        const Vector3 at = figure->transform().position();
        // The offset d is taken after scaling, so it fits the figure's final size. With the
        // frame's top at 5, a height of 1.4 and d of 0.5, the pivot lands at 5 - 0.5 - 0.1 = 4.4.
        figure->transform().SetPosition({at.x, b.max().y - d - b.size().y / 14, at.z});
        Room2Pointer::DrawOverFrame(*figure, frame);
    }
    Room2Pointer::ShowOnlyInsideMask(*figure);
}

void ChoosablePicture::SetName(const std::string& name) {
    _accusedName = name;
    if (_stickerName) _stickerName->SetText(name);
}

void ChoosablePicture::SetAlpha(float alpha) {
    for (auto* sprite : GetComponentsInChildren<SpriteRenderer>(true)) {
        Color c = sprite->color();
        sprite->SetColor({c.r, c.g, c.b, alpha});
    }
}

float ChoosablePicture::BackgroundWidth() const {
    const auto* background = GetComponent<SpriteRenderer>();
    return background ? background->bounds().size().x : 0;
}

}  // namespace vk
