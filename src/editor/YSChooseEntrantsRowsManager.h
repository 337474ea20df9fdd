#pragma once
// The editor of one entrant filter of a story day: the country (one of the story's six), the cities of that
// country it covers (all, one or a pair), the gender, the ranges of age, height and weight, and seven warning
// texts. Country and cities steps are written at once; the gender and the numbers when their rows change; the
// texts when the tab copies its inputs. A minimum raised past its maximum takes the maximum along (and the
// reverse), so a stored range is never empty. Collapsed, it shows only its first inputs.

#include <array>
#include <string>
#include <vector>

#include "editor/NumberSelectRow.h"
#include "editor/SelectRow.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSChooseEntrantsRowsManager : public Component {
    VK_REFLECTABLE;

public:
    static constexpr int CitiesChoiceCount = 7;

    // The texts of the seven cities choices of a country with cities c1, c2, c3: "All", c1, c2, c3, "c1,c2",
    // "c1,c3", "c2,c3" (a missing city reads empty).
    static std::array<std::string, CitiesChoiceCount> ChoosableCities(const CountryInfo& country,
                                                                      const std::string& allStr);

    int CountryIdx() const { return _countryIdx; }
    int CitiesIdx() const { return _citiesIdx; }
    bool Expanded() const;
    ChooseEntrantsSaveData* Record() const { return _data; }

    // A new filter in place `number`: the story's country `number` (the first past the sixth), all its
    // cities, every row and text at its first value, all of it written into the record.
    void Init(int number, ChooseEntrantsSaveData* record);
    // The record's values into the editor (null: the editor is a spare).
    void Load(ChooseEntrantsSaveData* record);
    void SaveSRData();
    void UpdateInputTextData();
    void SRValueChanged();
    void NextCountryClicked() { StepCountry(+1); }
    void PrevCountryClicked() { StepCountry(-1); }
    void NextCitiesClicked() { StepCities(+1); }
    void PrevCitiesClicked() { StepCities(-1); }
    void UpdateChoosableCities();
    void MoreBtnClicked();
    void LittleBtnClicked();
    void UpdateHeight();

private:
    const StoryAdvancedCountriesSaveData* Countries() const;
    int CountryCount() const;
    void ShowCountry();
    void ShowCities();
    void StepCountry(int step);
    void StepCities(int step);
    void SetExpanded(bool expanded);
    std::array<InputField*, 7> Texts() const;
    std::array<NumberSelectRow*, 6> Numbers() const;
    void KeepRangesOrdered();
    Routine IEUpdateHeight();

    Ref<UIText> _countryText;
    Ref<SelectRow> _genderSR;
    Ref<UIText> _citiesText;
    Ref<NumberSelectRow> _minAgeNSR, _maxAgeNSR, _minHeightNSR, _maxHeightNSR, _minWeightNSR, _maxWeightNSR;
    Ref<InputField> _warningIF, _countryWarningIF, _genderWarningIF, _citiesWarningIF, _ageWarningIF,
        _heightWarningIF, _weightWarningIF;
    std::vector<Ref<GameObject>> _moreObjs;
    Ref<GameObject> _moreBtn;
    Ref<GameObject> _littleBtn;
    Ref<RectTransform> _inputsContainer;
    Ref<LayoutElement> _area;
    std::string _allStr = "All";

    RunTime<int> _countryIdx;
    RunTime<int> _citiesIdx;
    RunTime<ChooseEntrantsSaveData*> _data;
    RunTime<std::vector<std::string>> _choosableCities;
};

}  // namespace vk
