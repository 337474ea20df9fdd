#pragma once
// The product panel at the start of the run: a quarter second, a fade in over 0.65 s, 2.5 s shown, a fade
// out, then the main menu and the popups after the splash. The Persian-market build shows its own variant.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"

namespace vk {

class Splash : public Component {
    VK_REFLECTABLE;

public:
    static constexpr float StartDelay = 0.25f;
    static constexpr float FadeTime = 0.65f;
    static constexpr float HoldTime = 2.5f;

protected:
    void OnEnable() override;

private:
    Routine ShowVarkonaPanel();
    void SetAlpha(float alpha);

    Ref<GameObject> _splashRoot;
    Ref<GameObject> _mainMenuRoot;
    Ref<GameObject> _productPanel;
    Ref<GameObject> _generalVariant;
    Ref<GameObject> _perfaVariant;
    // Each variant's pictures and texts, faded together.
    std::vector<Ref<Graphic>> _generalImages;
    std::vector<Ref<Graphic>> _generalTexts;
    std::vector<Ref<Graphic>> _perfaImages;
    std::vector<Ref<Graphic>> _perfaTexts;

    const std::vector<Ref<Graphic>>* _activeImages = nullptr;
    const std::vector<Ref<Graphic>>* _activeTexts = nullptr;
};

}  // namespace vk
