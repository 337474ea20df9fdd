/*
 * Switches the booth's scene objects on and off to match the wallet. UpdateSkinObjs starts from
 * nothing on each call: it hides all looks, then walks the wallet's groups and shows the look of
 * each owned and chosen item. Nothing is remembered between calls, so a change in the wallet
 * becomes visible only when it is called again.
 */
#include "economy/BoothSkinRenderer.h"

#include "economy/PlayerInventory.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void BoothSkinRenderer::OnEnable() {
    UpdateSkinObjs();
}

void BoothSkinRenderer::Show(const SkinObj& look, bool shown) {
    for (const Ref<GameObject>& obj : look.Objs)
        if (GameObject* go = obj.Get()) go->SetActive(shown);
}

void BoothSkinRenderer::UpdateSkinObjs() {
    // Done before the wallet test, so without a wallet no look stays on by accident.
    for (const SkinObjGroup& group : _skinObjGroups)
        for (const SkinObj& look : group.SkinObjs) Show(look, false);
    const PlayerInventory* wallet = PlayerInventory::GetInstance();
    if (!wallet) {
        Log::Warning("Booth skins: no wallet in the scene; the booth stays bare");
        return;
    }
    for (const BoothSkinItemGroup& group : wallet->BoothSkinItemGroups) {
        for (const BoothSkinItem& item : group.BoothSkinItems) {
            const BoothSkin* skin = item.Skin.Get();
            if (!skin || !PlayerInventory::IsOwned(group, item) || !item.Choosed()) continue;
            // Lets the later of two chosen skins of one object win. If A and B are both chosen, A
            // is shown first, then the pass for B hides A and shows B.
            for (const SkinObjGroup& lookGroup : _skinObjGroups)
                for (const SkinObj& look : lookGroup.SkinObjs)
                    if (look.Skin && look.Skin->ObjType == skin->ObjType &&
                        look.Skin->SkinType != item.SkinType)
                        Show(look, false);
            const SkinObj* match = nullptr;
            // A look matches only inside a group of the item's theme and with the same SkinType;
            // the last match counts.
            for (const SkinObjGroup& lookGroup : _skinObjGroups) {
                if (lookGroup.Theme != group.Theme) continue;
                for (const SkinObj& look : lookGroup.SkinObjs)
                    if (look.Skin && look.Skin->SkinType == item.SkinType) match = &look;
            }
            if (!match) {
                Log::Info(
                    "there is no skinObj can match this item. may this item is extra specific thing only "
                    "there "
                    "is at one skinType");
                // The other looks of this object were hidden above, so it stays bare.
                continue;
            }
            Show(*match, true);
        }
    }
}

// The loop runs to the end on purpose: a later chosen item replaces an earlier one, the same order
// rule as in the redraw.
BoothSkinTheme BoothSkinRenderer::GetCurObjSkinType(BoothObjType objType) const {
    BoothSkinTheme theme = BoothSkinTheme::Default;
    const PlayerInventory* wallet = PlayerInventory::GetInstance();
    if (!wallet) return theme;
    for (const BoothSkinItemGroup& group : wallet->BoothSkinItemGroups)
        for (const BoothSkinItem& item : group.BoothSkinItems)
            if (item.Choosed() && item.Skin && item.Skin->ObjType == objType) theme = group.Theme;
    return theme;
}

VK_TYPE(BoothSkinRenderer::SkinObj, BoothSkinRenderer::SkinObj, Skin, Objs);
VK_TYPE(BoothSkinRenderer::SkinObjGroup, BoothSkinRenderer::SkinObjGroup, Theme, SkinObjs);
VK_TYPE(BoothSkinRenderer, Component, _skinObjGroups);

}  // namespace vk
