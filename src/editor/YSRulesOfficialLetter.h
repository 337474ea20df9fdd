#pragma once
// The official-letter tab of the rules panel: brief rule 1 (a type and a text), up to a maximum of further
// brief rules, the text of page 1 and up to a maximum of further pages. The booth's regulation letter shows
// page 1 and the further pages in order; the brief rules are kept in the story file. The tab loads for about
// a second (the first time for a day it fills the letter from its own first values) and takes edits after.

#include <string>

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/SelectRow.h"
#include "editor/YSBriefRule.h"
#include "editor/YSOtherLtterPage.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSRulesOfficialLetter : public BaseSingleton<YSRulesOfficialLetter> {
    VK_REFLECTABLE;

public:
    RunTime<bool, true> LoadingDataCompleted;

    int OtherBriefRuleCount() const { return _otherBriefRules.Count(); }
    int OtherPagesCount() const { return _otherPages.Count(); }
    YSBriefRule* OtherBriefRule(int position) const { return _otherBriefRules.At(position); }
    YSOtherLtterPage* OtherPage(int position) const { return _otherPages.At(position); }
    GameObject* Panel() const { return _panel.Get(); }
    // The day the tab shows; null before its first opening and after Forget.
    DaySaveData* DayData() const;

    void Init(DaySaveData& dayData);
    void Forget();
    void ResetAllRowToFirstValue();
    void LoadData();
    void UpdateData();
    void UpdateInputText();
    void SRValueChanged();
    void AddOtherBriefRules();
    void RemoveOtherBriefRules(int number, GameObject* rowObject);
    void AddOtherPages();
    void RemoveOtherPages(int number, GameObject* rowObject);
    void ShowPanel();
    void HidePanel();

private:
    Routine IELoadData();
    void LoadInputs();
    void LoadLists();
    void UpdateRulesHeight();
    void UpdateContentHeight();

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<RectTransform> _contentRT;
    Ref<InputField> _briefRule1IF;
    Ref<SelectRow> _briefRule1TypeSR;
    Ref<InputField> _page1IF;
    Ref<RectTransform> _briefRule1Row;
    Ref<LayoutElement> _briefRulesContainer;
    Ref<Prefab> _briefRuleTemplate;
    Ref<Transform> _briefRulesParent;
    Ref<GameObject> _addBriefRuleBtn;
    int _maxAllowedOtherBriefRuleCount = 10;
    Ref<Prefab> _otherPageTemplate;
    Ref<Transform> _otherPagesParent;
    Ref<GameObject> _addOtherPageBtn;
    int _maxAllowedOtherPagesCount = 10;

    RunTime<int, -1> _dayNumber;
    RunTime<PooledRowList<YSBriefRule, BriefRuleSaveData>> _otherBriefRules;
    RunTime<PooledRowList<YSOtherLtterPage, std::string>> _otherPages;
};

}  // namespace vk
