#pragma once
// The face designer's pieces: a part of the face (its type, how many elements it may have, its slots and its
// selectable sprites) and one slot of the designer's world, which shows one element of the part.

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "papers/YSCharPartType.h"

namespace vk {

class YSUICharPartBtn;

struct YSUICharElement {
    int Number = 1;  // the element it shows, from 1
    std::string ChoosedSpriteName;
    Ref<GameObject> WorldObj;
    Ref<SpriteRenderer> WorldSR;
    // Where the slot starts: new elements and resets go back here.
    Vector3 FirstPosition;
    Vector3 FirstScale{1, 1, 1};
};

struct YSUICharPart {
    int MaxAllowedElement = 1;
    YSCharPartType Type{};
    bool HasCloneNumber = false;
    int CloneNumber = 0;
    Ref<Sprite> Icon;
    Ref<Sprite> InitElementSprite;  // a new face's first element of a Face, Hair or Cloth part
    std::vector<YSUICharElement> UICharElements;

    // Made with the part buttons: the button, and the selectable sprites (the empty sprite first).
    Ref<YSUICharPartBtn> UIBtn;
    std::vector<Ref<Sprite>> Sprites;
};

}  // namespace vk
