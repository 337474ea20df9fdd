/*
 * Runs once per enabling of the popup: it sets the whole content root on or off, then adjusts
 * single buttons according to the build configuration. In the regional markets it also selects the
 * language itself, through the same method that a button press uses.
 */
#include "shell/LanguagePopUpView.h"

#include "core/GameConfig.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/LanguageSelection.h"
#include "shell/UiHelpers.h"

namespace vk {

VK_TYPE(LanguagePopUpView, Component, _languageSelection, _contentRoot, _perfaLanguageBtn,
        _perfaPlayStoreLanguageBtnList);

void LanguagePopUpView::OnEnable() {
    const GameConfig* config = GameConfig::GetInstance();
    GameObject* content = _contentRoot.Get();
    const bool perfa = config && config->ForPerFaMarket;
    // This pass comes first because it overwrites the state of every direct child; a button set
    // below keeps its state even when it is one of those children.
    if (content)
        for (int i = 0; i < content->transform().childCount(); ++i)
            content->transform().GetChild(i)->gameObject().SetActive(!perfa);
    if (!perfa) {
        shell::SetShown(_perfaLanguageBtn, config && config->OffersPersian());
        return;
    }
    // The config pointer needs no check here: perfa is true only when it was non-null.
    if (config->ChosenPerfaMarket != PerfaMarketType::InternationalStore) {
        shell::SetShown(_perfaLanguageBtn, true);
        if (LanguageSelection* selection = _languageSelection.Get()) selection->SelectPerFaLanguage();
    } else {
        for (const Ref<GameObject>& button : _perfaPlayStoreLanguageBtnList) shell::SetShown(button, true);
    }
}

}  // namespace vk
