/*
 * Puts the accused's figure into the room view. Init stores his record and rebuilds the figure
 * from its picture prefab, replacing the earlier one; Character then returns the first child of
 * the root.
 */
#include "interrogation/Upside.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "interrogation/InterrogationProjectData.h"

namespace vk {

VK_TYPE(Upside, Component, _characterRoot, _charPadY, _spritesDefaultMaterial);

void Upside::Init(AccusedDocData* accusedDocData) {
    _accusedDocData = accusedDocData;
    InitCharacter();
}

GameObject* Upside::Character() const {
    return _characterRoot && _characterRoot->childCount() > 0 ? &_characterRoot->GetChild(0)->gameObject()
                                                              : nullptr;
}

void Upside::InitCharacter() {
    if (!_characterRoot || !_accusedDocData || !_accusedDocData->PictureOnDoc) return;
    // Goes backwards because each immediate destroy shortens the child list. It must be immediate,
    // or Character could still return the old figure.
    for (int i = _characterRoot->childCount() - 1; i >= 0; --i)
        Object::DestroyImmediate(&_characterRoot->GetChild(i)->gameObject());
    GameObject* character = _accusedDocData->PictureOnDoc->Instantiate(_characterRoot.Get());
    if (!character) return;
    Bounds b;
    // A figure without renderer bounds is placed by its own position instead.
    const float top = TryGetRendererBounds(*character, b) ? b.max().y : character->transform().position().y;
    const Camera* camera = Camera::main();
    const float viewHalfHeight = camera ? camera->orthographicSize() : 5;
    // For a figure made at y 0 with its top at 3, a half height of 5, a pad of 1 and a bulb
    // distance of 0.5 give y 0.5, so the top ends at 3.5.
    character->transform().SetPosition(
        {0, viewHalfHeight - top - _charPadY - _accusedDocData->BulbDistance, 0});
    if (_spritesDefaultMaterial)
        for (auto* sprite : character->GetComponentsInChildren<SpriteRenderer>(true))
            sprite->SetMaterial(_spritesDefaultMaterial.Get());
}

}  // namespace vk
