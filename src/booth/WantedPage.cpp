/*
 * Fills the framed slots with face prefabs. RenderWantedPersons picks its source, the caller's
 * custom looks or the game manager's wanted list, clears what an earlier call left behind, then
 * asks FaceTemplate for the prefab of each index and puts an instance under the slot of the same
 * index. Slots, looks, names and labels are matched by position alone, so their orders must agree.
 * The instances are kept in _faces so that the next call can destroy them.
 */
#include "booth/WantedPage.h"

#include <algorithm>

#include "booth/MyGameManager.h"
#include "core/SpriteLists.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(WantedPage, Component, _appearanceMaterial, _wantedParent, _wantedcustomNamesText,
        _customEntrantsAppearanceList);

namespace {

constexpr float FaceScale = 0.36f;

}  // namespace

// Gives null when a look can't be resolved, and the caller logs it. Index i points into the custom
// list or into the manager's wanted list, depending on `custom`.
const Prefab* WantedPage::FaceTemplate(bool custom, const std::vector<CustomApearnceType>* customApearnces,
                                       std::size_t i) const {
    if (custom) {
        const CustomEntrantAppearanceList* looks = _customEntrantsAppearanceList.Get();
        const CustomEntrantAppearance* found =
            looks && customApearnces && i < customApearnces->size()
                ? looks->FindTemplate(static_cast<int>((*customApearnces)[i]))
                : nullptr;
        return found ? AssetDatabase::Current().Load<Prefab>(found->AppearanceTemplate) : nullptr;
    }
    const MyGameManager* manager = MyGameManager::GetInstance();
    const ObjectGroupList* groups = manager ? manager->GetAppearanceGroupTemplates() : nullptr;
    if (!groups || i >= manager->GetWantedEntrantList().size()) return nullptr;
    const AppearanceInfo look = manager->GetWantedEntrantList()[i];
    // Both ids are signed and are checked at both ends before they index a list: with 4 groups, a
    // GroupId of -1 or 4 gives no face, and 3 is the last that passes.
    if (look.GroupId < 0 || static_cast<std::size_t>(look.GroupId) >= groups->Groups.size()) return nullptr;
    const auto& group = groups->Groups[static_cast<std::size_t>(look.GroupId)].List;
    if (look.EntrantId < 0 || static_cast<std::size_t>(look.EntrantId) >= group.size()) return nullptr;
    return group[static_cast<std::size_t>(look.EntrantId)].Get();
}

void WantedPage::RenderWantedPersons(bool hasCustomApearnces,
                                     const std::vector<CustomApearnceType>* customApearnces,
                                     const std::vector<std::string>* wantedCustomNames) {
    MyGameManager* manager = MyGameManager::GetInstance();
    // Set before the count is known, so a page that ends up with no faces still sets it.
    if (manager) manager->LetterHasWantedPage = true;
    // The flag without a list falls back to the manager's wanted list, and the custom names are
    // then ignored too.
    const bool custom = hasCustomApearnces && customApearnces;
    std::size_t count = custom    ? customApearnces->size()
                        : manager ? manager->GetWantedEntrantList().size()
                                  : 0;
    // The faces of an earlier rendering go; the slots get this one's.
    for (const Ref<GameObject>& face : _faces)
        if (GameObject* go = face.Get()) Object::Destroy(go);
    _faces.clear();
    // All slots are switched off first: after a page of three faces and then one of a single face,
    // slots 1 and 2 would otherwise stay as empty frames.
    for (const Ref<Transform>& slot : _wantedParent)
        if (Transform* t = slot.Get()) t->gameObject().SetActive(false);
    Log::Info("wantedCount: {}", count);
    if (count == 0) return;
    if (count > _wantedParent.size()) {
        Log::Error("The wanted page has {} slots for {} wanted persons; the rest are left off",
                   _wantedParent.size(), count);
        // The loop below indexes _wantedParent without a check of its own, so this cap keeps it in
        // range: 5 persons on 3 slots draws indices 0 to 2.
        count = _wantedParent.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        Transform* slot = _wantedParent[i].Get();
        // The person of an unassigned slot is skipped, not moved to the next one, which keeps the
        // later indices aligned.
        if (!slot) continue;
        slot->gameObject().SetActive(true);
        if (const Prefab* face = FaceTemplate(custom, customApearnces, i)) {
            if (GameObject* instance = face->Instantiate()) {
                _faces.emplace_back(instance);
                // The parent comes first, since the scale and position below are relative to the
                // slot.
                instance->transform().SetParent(slot, false);
                instance->transform().SetLocalScale({FaceScale, FaceScale, FaceScale});
                instance->transform().SetLocalPosition({0, 0.55f, 0});
                // The face is printed on the letter: it sorts with the paper, above it.
                if (auto* group = instance->GetComponent<SortingGroup>()) {
                    group->SetSortingLayerName("Papers");
                    group->SetSortingOrder(3);
                }
                for (SpriteRenderer* sprite : instance->GetComponentsInChildren<SpriteRenderer>(true)) {
                    if (Material* material = _appearanceMaterial.Get()) sprite->SetMaterial(material);
                    sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
                }
            }
        } else {
            Log::Error("The wanted page finds no face for wanted person {}", i);
        }
        // The label is written even when no face was found; outside custom mode the empty text
        // wipes a name left by an earlier page.
        if (i < _wantedcustomNamesText.size())
            if (WorldTextRenderer* label = _wantedcustomNamesText[i].Get())
                label->SetText(custom && wantedCustomNames && i < wantedCustomNames->size()
                                   ? (*wantedCustomNames)[i]
                                   : std::string());
    }
}

}  // namespace vk
