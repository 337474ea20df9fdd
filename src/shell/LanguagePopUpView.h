#pragma once
// Arranges the language popup's buttons for the build when the popup opens: every language outside the
// Persian-market build; there, Persian at once in the regional markets, or the offered set in the
// international store.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class LanguageSelection;

class LanguagePopUpView : public Component {
    VK_REFLECTABLE;

protected:
    void OnEnable() override;

private:
    Ref<LanguageSelection> _languageSelection;
    Ref<GameObject> _contentRoot;
    Ref<GameObject> _perfaLanguageBtn;
    std::vector<Ref<GameObject>> _perfaPlayStoreLanguageBtnList;
};

}  // namespace vk
