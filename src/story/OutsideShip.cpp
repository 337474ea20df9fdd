/*
 * Dresses one ship with its code and flag and measures it for whoever places it. Parts that are
 * not set are skipped, and choosing the flag's picture is separate from showing or hiding it.
 */
#include "story/OutsideShip.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/CountriesFlagData.h"

namespace vk {

VK_TYPE(OutsideShip, Component, Root, ShipSR, BottomRightPoint, BottomLeftPoint, ShipCodeTM, FlagSR, _millObj,
        _flagObj);
VK_METHODS(OutsideShip, HideFlag, ShowFlag);

Transform& OutsideShip::RootTransform() {
    return Root ? *Root.Get() : transform();
}

// The absolute value keeps the length positive when mirroring swaps the markers: right at 2 and
// left at 7 still give 5. A missing marker gives 0.
float OutsideShip::Length() const {
    if (!BottomRightPoint || !BottomLeftPoint) return 0;
    return std::fabs(BottomRightPoint->position().x - BottomLeftPoint->position().x);
}

void OutsideShip::SetShipCode(const std::string& shipCode) {
    if (WorldTextRenderer* code = ShipCodeTM.Get()) code->SetText(shipCode);
}

void OutsideShip::HideFlag() {
    for (const Ref<GameObject>& part : {_millObj, _flagObj})
        if (GameObject* go = part.Get()) go->SetActive(false);
}

void OutsideShip::ShowFlag() {
    for (const Ref<GameObject>& part : {_millObj, _flagObj})
        if (GameObject* go = part.Get()) go->SetActive(true);
}

// Reads only the flag object's own switch, and a missing flag counts as hidden.
bool OutsideShip::FlagShown() const {
    const GameObject* flag = _flagObj.Get();
    return flag && flag->activeSelf();
}

void OutsideShip::SetFlag(const std::string& countryName) {
    SpriteRenderer* flag = FlagSR.Get();
    if (!flag) return;
    const CountriesFlagData* table = CountriesFlagData::GetInstance();
    // A country without a row is logged by the table and leaves the pole bare.
    const std::string sprite = table ? table->GetFlagOf(countryName) : std::string();
    // The cast selects the pointer overload, since a bare nullptr could also fit the one taking a
    // name.
    if (sprite.empty())
        flag->SetSprite(static_cast<Sprite*>(nullptr));
    else
        flag->SetSprite(sprite);
}

}  // namespace vk
