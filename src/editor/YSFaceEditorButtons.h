#pragma once
// The face designer's buttons: one per part (face, hair, ...), one per element of the chosen part and one per
// sprite of the chosen part. Each marks itself and tells the designer what was chosen.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "papers/YSCharPartType.h"

namespace vk {

struct YSUICharPart;

class YSUICharPartBtn : public Component {
    VK_REFLECTABLE;

public:
    // Shows the icon and, when the part has one, its clone number.
    void Init(YSCharPartType charPartType, Sprite* icon, const std::vector<YSUICharPart>& uICharParts);
    void BtnClicked();
    void DeactiveBgSelected();
    void Mark();
    YSCharPartType Type() const { return _charPartType; }

    Ref<vk::Image> Image;
    Ref<GameObject> BgSelected;

private:
    Ref<UIText> _cloneNumberText;
    YSCharPartType _charPartType{};
};

class YSUICharElementBtn : public Component {
    VK_REFLECTABLE;

public:
    void UpdateAndRender(YSCharPartType charPartType, int number, Sprite* sprite);
    void UpdateNumber(int number);
    void BtnClicked();
    void SetMarked(bool on);
    int Number() const { return _number; }

    Ref<vk::Image> Image;
    Ref<GameObject> BgSelected;
    Ref<UIText> NumberText;

private:
    int _number = 1;
    YSCharPartType _charPartType{};
};

class YSUICharElementSpriteBtn : public Component {
    VK_REFLECTABLE;

public:
    void UpdateAndRender(YSCharPartType charPartType, Sprite* sprite);
    void BtnClicked();
    void SetMarked(bool on);
    Sprite* Shown() const { return _sprite.Get(); }

    Ref<vk::Image> Image;
    Ref<GameObject> BgSelected;

private:
    YSCharPartType _charPartType{};
    Ref<Sprite> _sprite;
};

}  // namespace vk
