#pragma once
// The countries tab of the story settings: the story's six countries (the first is the home country) with
// three cities each, typed into 24 fields. The first time it is opened for a story it replaces the story's
// starting countries with the tab's own first texts; later openings load the story's names.

#include <array>
#include <memory>

#include "core/BaseSingleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSStoryAdvancedCountries : public BaseSingleton<YSStoryAdvancedCountries> {
    VK_REFLECTABLE;

public:
    static constexpr int CountryCount = 6;
    static constexpr int CityCount = 3;

    bool LoadingDataCompleted = true;

    void Init(int storyNumber, std::shared_ptr<StorySaveData> storyData);
    void LoadData();
    void SRValueChanged();
    void UpdateInputText();
    void UpdateData() {}
    void ResetAllRowToFirstValue();
    void ShowPanel();
    void HidePanel();
    GameObject* Panel() const { return _panel.Get(); }

private:
    Routine IELoadData();
    void LoadFields();
    InputField* CountryField(int position) const;
    InputField* CityField(int position, int city) const;

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<InputField> _mainCountryIF, _country2IF, _country3IF, _country4IF, _country5IF, _country65IF;
    Ref<InputField> _mainCountryCity1IF, _mainCountryCity2IF, _mainCountryCity3IF;
    Ref<InputField> _country2City1IF, _country2City2IF, _country2City3IF;
    Ref<InputField> _country3City1IF, _country3City2IF, _country3City3IF;
    Ref<InputField> _country4City1IF, _country4City2IF, _country4City3IF;
    Ref<InputField> _country5City1IF, _country5City2IF, _country5City3IF;
    Ref<InputField> _country6City1IF, _country6City2IF, _country6City3IF;

    int _storyNumber = 0;
    std::shared_ptr<StorySaveData> _storyData;
};

}  // namespace vk
