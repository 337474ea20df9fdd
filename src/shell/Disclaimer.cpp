/*
 * Decides at each enable whether the notice root is visible, and hides it on the button; the
 * dismissal is not stored, so the next enable decides afresh. Without a localization system it
 * stays hidden.
 */
#include "shell/Disclaimer.h"

#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Disclaimer, Component, _root);
VK_METHODS(Disclaimer, GotItBtnClicked);

void Disclaimer::OnEnable() {
    const LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const bool persian = texts && texts->CurrentLanguageType() == LanguageType::PerFa;
    const bool shown = persian && RunningMode::Current().StoryName != MainStoryName::StraitofKelvora;
    if (GameObject* root = _root.Get()) root->SetActive(shown);
}

void Disclaimer::GotItBtnClicked() {
    if (GameObject* root = _root.Get()) root->SetActive(false);
}

}  // namespace vk
