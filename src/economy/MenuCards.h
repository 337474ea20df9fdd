#pragma once
// What the menu's collection and achievement screens share: their cards made from a template, texts of the
// general table, and one text written to a left-to-right and a right-to-left label, of which the one the
// current language reads is shown.

#include <string>
#include <vector>

#include "core/LocalizationSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/UIText.h"

namespace vk::cards {

// `count` cards from the template under the parent; fewer (logged) when the template makes no Card.
template <typename Card>
std::vector<Ref<Card>> Make(const Ref<Prefab>& cardTemplate, Transform* parent, std::size_t count) {
    std::vector<Ref<Card>> made;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* card = cardTemplate ? cardTemplate->Instantiate(parent) : nullptr;
        Card* view = card ? card->GetComponent<Card>() : nullptr;
        if (!view) {
            Log::Error("[Menu] the card template {} makes no card of this screen",
                       cardTemplate ? cardTemplate->path() : std::string("(none)"));
            break;
        }
        made.emplace_back(view);
    }
    return made;
}

inline std::string GeneralText(const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(MainStoryName::Casual, key) : key;
}

inline void SetTextPair(const Ref<UIText>& ltr, const Ref<UIText>& rtl, const std::string& text) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    bool isRtl = texts && texts->GetCurrentLanguage().IsRtlLanguage;
    if (UIText* label = ltr.Get()) {
        label->SetText(text);
        label->gameObject().SetActive(!isRtl || !rtl);
    }
    if (UIText* label = rtl.Get()) {
        label->SetText(text);
        label->gameObject().SetActive(isRtl || !ltr);
    }
}

}  // namespace vk::cards
