/*
 * Dresses two paper templates whenever they are enabled. One component leaves at most one country
 * logo visible, chosen by build and story; the other writes two passport dates counted from a
 * shared origin date.
 */
#include "desk/CountryFlagView.h"

#include "core/GameConfig.h"
#include "core/RunningMode.h"
#include "desk/DocumentViewParts.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(CountryFlagView, Component, _logo, _perfaOldLogo, _perfaNewLogo, _perfaRistovaLogo,
        _perfaKelvoraCountryLogo);
VK_TYPE(EricPassportView, Component, _birthDate, _expirationDate, _age, _remainingYears, _originDate);

void CountryFlagView::OnEnable() {
    // All logos go dark first, so a story without a branch below, or an empty slot, ends with no
    // logo instead of a leftover one.
    for (const auto* logo :
         {&_logo, &_perfaOldLogo, &_perfaNewLogo, &_perfaRistovaLogo, &_perfaKelvoraCountryLogo})
        if (*logo) (*logo)->SetActive(false);
    const GameConfig* config = GameConfig::GetInstance();
    RunningMode mode = RunningMode::Current();
    const Ref<GameObject>* shown = nullptr;
    if (!config || !config->ForPerFaMarket)
        shown = &_logo;
    else if (mode.IsCasual || mode.IsEndless())
        shown = &_perfaNewLogo;
    else if (mode.StoryName == MainStoryName::TessuqeVirus)
        shown = &_perfaOldLogo;
    else if (mode.StoryName == MainStoryName::Ristova)
        shown = &_perfaRistovaLogo;
    else if (mode.StoryName == MainStoryName::StraitofKelvora)
        shown = _perfaKelvoraCountryLogo ? &_perfaKelvoraCountryLogo : &_perfaNewLogo;
    if (shown && *shown) (*shown)->SetActive(true);
}

void EricPassportView::OnEnable() {
    if (!_originDate) return;
    int year = _originDate->Date().Year;
    // Only the years are derived: origin year 2020 with _age 35 and _remainingYears 4 gives 1985
    // here and 2024 below.
    if (_birthDate) _birthDate->SetText(paper::DateText(Date(year - _age, 11, 2)));
    if (_expirationDate) _expirationDate->SetText(paper::DateText(Date(year + _remainingYears, 6, 24)));
}

}  // namespace vk
