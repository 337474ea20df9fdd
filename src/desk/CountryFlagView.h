#pragma once
// Small dressings of paper templates without a record: the country logo of the booth papers (which logo a
// build shows), and the fixed passport of one story character (dates from the story's origin date).

#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

class CountryFlagView : public Component {
    VK_REFLECTABLE;

public:
    CountryFlagView() = default;
    CountryFlagView(const CountryFlagView&) = default;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _logo;
    Ref<GameObject> _perfaOldLogo;
    Ref<GameObject> _perfaNewLogo;
    Ref<GameObject> _perfaRistovaLogo;
    Ref<GameObject> _perfaKelvoraCountryLogo;
};

class EricPassportView : public Component {
    VK_REFLECTABLE;

public:
    EricPassportView() = default;
    EricPassportView(const EricPassportView&) = default;

protected:
    void OnEnable() override;

private:
    Ref<WorldTextRenderer> _birthDate;
    Ref<WorldTextRenderer> _expirationDate;
    int _age = 0;
    int _remainingYears = 0;
    Ref<DateContainer> _originDate;
};

}  // namespace vk
