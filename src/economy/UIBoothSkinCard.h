#pragma once
// One card of the decoration screen: the skin's picture, a chosen mark, and under it "chosen", "available" or
// the price; a click hands the skin to the screen.

#include "economy/BoothSkin.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

class UIBoothSkinCard : public Component {
    VK_REFLECTABLE;

public:
    void UpdateUI();
    void Clicked();
    BoothSkin* Skin() const { return _skin.Get(); }

private:
    Ref<BoothSkin> _skin;
    Ref<GameObject> _coinObj;
    Ref<GameObject> _choosenObj;
    Ref<UIText> _bottomText;
    Ref<GameObject> _uIImageParentObj;
};

}  // namespace vk
