#pragma once
// The story settings panel with its two tabs, countries and cost of living. It reopens on the tab used last
// and refuses tab changes and Back while the countries tab is still loading.

#include <memory>

#include "core/BaseSingleton.h"
#include "editor/YSStoryAdvancedCostOfLiving.h"
#include "editor/YSStoryAdvancedCountries.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSStoryAdvanced : public BaseSingleton<YSStoryAdvanced> {
    VK_REFLECTABLE;

public:
    enum class TabType : int { Countries = 0, CostOfLiving = 1 };

    TabType PrevTab() const { return _prevTab; }

    void Init(int storyNumber, std::shared_ptr<StorySaveData> storyData);
    void CountriesTabClicked() { TabClicked(TabType::Countries); }
    void CostOfLivingTabClicked() { TabClicked(TabType::CostOfLiving); }
    void TabClicked(TabType type);
    void BackBtnClicked();
    void ShowPanel();
    void HidePanel();

private:
    void HideTabs();

    Ref<GameObject> _panel;
    Ref<RectTransform> _contentRT;
    Ref<YSStoryAdvancedCountries> _storyAdvancedCountries;
    Ref<GameObject> _countriesBgSelected;
    Ref<YSStoryAdvancedCostOfLiving> _storyAdvancedCostOfLiving;
    Ref<GameObject> _costOfLivingBgSelected;

    int _storyNumber = 0;
    std::shared_ptr<StorySaveData> _storyData;
    TabType _prevTab = TabType::Countries;
};

}  // namespace vk
