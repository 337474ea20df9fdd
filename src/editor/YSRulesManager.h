#pragma once
// The rules panel of one story day, with its three tabs: the official letter, the required papers and the
// admitted entrants. It reopens on the tab used last, for whichever day, and refuses tab changes and Back
// while a tab is still loading. Every edit goes into the story held in memory; the days panel's Save writes
// it.

#include "core/BaseSingleton.h"
#include "editor/YSRulesAuthorizedEntrants.h"
#include "editor/YSRulesOfficialLetter.h"
#include "editor/YSRulesRequiredDocuments.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSRulesManager : public BaseSingleton<YSRulesManager> {
    VK_REFLECTABLE;

public:
    enum class TabType : int { OfficialLetter = 0, RequiredDocuments = 1, AuthorizedEntrants = 2 };

    TabType PrevTab() const { return _prevTab; }

    void Init(DaySaveData& dayData);
    void OfficialLetterTabClicked() { TabClicked(TabType::OfficialLetter); }
    void RequiredDocumentsTabClicked() { TabClicked(TabType::RequiredDocuments); }
    void AuthorizedEntrantsTabClicked() { TabClicked(TabType::AuthorizedEntrants); }
    void TabClicked(TabType type);
    void BackBtnClicked();
    void ShowPanel();
    void HidePanel();

private:
    bool AnyTabLoading() const;
    void HideTabs();
    void CopyInputs();

    Ref<GameObject> _panel;
    Ref<RectTransform> _contentRT;
    Ref<YSRulesOfficialLetter> _officialLetter;
    Ref<GameObject> _officialLetterBgSelected;
    Ref<YSRulesRequiredDocuments> _requiredDocuments;
    Ref<GameObject> _requiredDocumentsBgSelected;
    Ref<YSRulesAuthorizedEntrants> _authorizedEntrants;
    Ref<GameObject> _authorizedEntrantsBgSelected;

    RunTime<int, -1> _dayNumber;
    RunTime<TabType, TabType::OfficialLetter> _prevTab;
};

}  // namespace vk
