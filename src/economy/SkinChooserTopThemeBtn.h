#pragma once
// A theme button over the decoration screen's strips: selects itself among its row and slides the strips so
// its theme's strip is in view.

#include <string>
#include <vector>

#include "economy/BoothSkin.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"

namespace vk {

class SkinChooserTopThemeBtn : public Component {
    VK_REFLECTABLE;

public:
    void BtnClicked();
    bool Selected = false;
    Ref<Image> BgSR;

protected:
    void OnEnable() override;

private:
    BoothSkinTheme _theme = BoothSkinTheme::Default;
    std::string _bgNormalSprite;
    std::string _bgSelectedSprite;
    std::vector<SkinChooserTopThemeBtn*> _allTopThemeBtns;  // not owned: the row, itself included
};

}  // namespace vk
