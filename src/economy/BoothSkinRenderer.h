#pragma once
// Dresses the booth: for every dressable object it shows the scene objects of the wallet's chosen skin and
// hides the looks of all other skins. It redraws when the booth opens and when the decoration screen opened
// from the pause menu is left.

#include <vector>

#include "core/BaseSingleton.h"
#include "economy/BoothSkin.h"
#include "engine/object/Ref.h"

namespace vk {

class GameObject;
class PlayerInventory;

class BoothSkinRenderer : public BaseSingleton<BoothSkinRenderer> {
public:
    // The scene objects that make up one skin's look.
    struct SkinObj {
        Ref<BoothSkin> Skin;
        std::vector<Ref<GameObject>> Objs;
    };
    struct SkinObjGroup {
        BoothSkinTheme Theme = BoothSkinTheme::Default;
        std::vector<SkinObj> SkinObjs;
    };

    void UpdateSkinObjs();
    // The theme of the object's chosen skin (the last chosen in wallet order); Default when none is chosen.
    BoothSkinTheme GetCurObjSkinType(BoothObjType objType) const;

    std::vector<SkinObjGroup> _skinObjGroups;

protected:
    void OnEnable() override;

private:
    static void Show(const SkinObj& look, bool shown);
};

}  // namespace vk
