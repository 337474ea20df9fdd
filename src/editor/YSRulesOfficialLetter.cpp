/*
 * Edits the official letter of one day through two fixed entries, brief rule 1 and page 1, and two
 * pooled lists for the rest. Init clears the widgets, shows the panel and starts a load that
 * either fills the widgets from the record or, for a day not filled before, writes the widgets'
 * first values into it. After the load a changed rule type is written at once, while typed text
 * waits for UpdateInputText, which the rules panel calls before it changes tabs or goes back. The
 * day is looked up by number at each use, so methods that find none leave the record alone.
 */
#include "editor/YSRulesOfficialLetter.h"

#include "core/EnumHelper.h"
#include "editor/RulesTabLayout.h"
#include "editor/ShownStoryDay.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutElement.h"

namespace vk {

VK_TYPE(YSRulesOfficialLetter, Component, _panel, _loadingPanel, _contentRT, _briefRule1IF, _briefRule1TypeSR,
        _page1IF, _briefRule1Row, _briefRulesContainer, _briefRuleTemplate, _briefRulesParent,
        _addBriefRuleBtn, _maxAllowedOtherBriefRuleCount, _otherPageTemplate, _otherPagesParent,
        _addOtherPageBtn, _maxAllowedOtherPagesCount);
VK_METHODS(YSRulesOfficialLetter, SRValueChanged, AddOtherBriefRules, AddOtherPages, LoadData, ShowPanel,
           HidePanel);

// The room above and below the rule rows in their container: its caption and its add button.
constexpr float kRulesContainerExtra = 60 + 43;

DaySaveData* YSRulesOfficialLetter::DayData() const {
    return ShownStoryDay(_dayNumber);
}

// The reset wipes typed text, so a caller must run UpdateInputText first if the text is to be
// kept. The panel is shown before loading because UpdateContentHeight does nothing while it is
// hidden.
void YSRulesOfficialLetter::Init(DaySaveData& dayData) {
    _dayNumber = dayData.DayNumber;
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
}

void YSRulesOfficialLetter::Forget() {
    // With no day to find, UpdateInputText returns early, and whatever is still in the fields is
    // not written anywhere.
    _dayNumber = -1;
}

void YSRulesOfficialLetter::ResetAllRowToFirstValue() {
    YSEditorUtility::ResetAllRowsToFirstValue(_panel.Get());
    if (InputField* field = _briefRule1IF.Get()) field->SetTextWithoutNotify("");
    if (InputField* field = _page1IF.Get()) field->SetTextWithoutNotify("");
}

void YSRulesOfficialLetter::LoadData() {
    // The flag handed over is the one the rules panel checks before a tab change; the last step of
    // IELoadData raises it again.
    YSEditorUtility::StartLoading(*this, _loadingPanel, LoadingDataCompleted, IELoadData());
}

Routine YSRulesOfficialLetter::IELoadData() {
    // The four steps are: test whether the day's letter was filled before, read the record into
    // the widgets, write first values into the record, and finish. Each looks the day up afresh,
    // since the routine can outlast the call that started it.
    return YSEditorUtility::IELoadRecord(
        [this] {
            const DaySaveData* day = DayData();
            return day && day->Rules.OfficialLetter.IsInited;
        },
        [this] {
            LoadInputs();
            LoadLists();
        },
        [this] {
            // Here data runs the other way, from the freshly reset widgets into the record: both
            // fixed texts start empty and the type comes from the select row. The lists are then
            // loaded from the record.
            UpdateData();
            UpdateInputText();
            LoadLists();
        },
        [this] {
            // The heights depend on the number of further rules, so they are set after the lists
            // are loaded.
            UpdateRulesHeight();
            UpdateContentHeight();
            // Marked only at the end, so a first load that does not get here is treated as a first
            // load again next time.
            if (DaySaveData* day = DayData()) day->Rules.OfficialLetter.IsInited = true;
            LoadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

void YSRulesOfficialLetter::LoadInputs() {
    const DaySaveData* day = DayData();
    if (!day) return;
    const OfficialLetterSaveData& letter = day->Rules.OfficialLetter;
    if (InputField* field = _briefRule1IF.Get()) field->SetTextWithoutNotify(letter.BriefRule1.Text);
    // The row is set by the enum's name, the same form UpdateData reads back from it.
    if (SelectRow* type = _briefRule1TypeSR.Get())
        type->InitFirstValueOnDataLoadWithoutOnValueChang(EnumName(letter.BriefRule1.Type));
    if (InputField* field = _page1IF.Get()) field->SetTextWithoutNotify(letter.Page1Text);
}

void YSRulesOfficialLetter::LoadLists() {
    DaySaveData* day = DayData();
    // The rows are built once and reused for later days, even if no day is found now. The maximum
    // counts further rules only: with 10, a letter can hold 11 brief rules.
    if (!_otherBriefRules.IsBuilt())
        _otherBriefRules.Build(_briefRuleTemplate.Get(), _briefRulesParent.Get(),
                               _maxAllowedOtherBriefRuleCount, "brief rules");
    if (!_otherPages.IsBuilt())
        _otherPages.Build(_otherPageTemplate.Get(), _otherPagesParent.Get(), _maxAllowedOtherPagesCount,
                          "letter pages");
    if (!day) return;
    _otherBriefRules.Load(day->Rules.OfficialLetter.OtherBriefRules, _addBriefRuleBtn.Get(), "brief rules");
    _otherPages.Load(day->Rules.OfficialLetter.OtherPageTexts, _addOtherPageBtn.Get(), "letter pages");
}

void YSRulesOfficialLetter::UpdateData() {
    DaySaveData* day = DayData();
    if (!day) return;
    // A missing row, or a name that matches no BriefRuleType, gives AllDay.
    const std::string name = _briefRule1TypeSR ? _briefRule1TypeSR->GetValueName() : std::string();
    day->Rules.OfficialLetter.BriefRule1.Type =
        EnumHelper::TryParse<BriefRuleType>(name).value_or(BriefRuleType::AllDay);
}

// A field that is not assigned leaves its text in the record unchanged.
void YSRulesOfficialLetter::UpdateInputText() {
    DaySaveData* day = DayData();
    if (!day) return;
    OfficialLetterSaveData& letter = day->Rules.OfficialLetter;
    if (InputField* field = _briefRule1IF.Get()) letter.BriefRule1.Text = field->text();
    _otherBriefRules.SaveInputFields();
    if (InputField* field = _page1IF.Get()) letter.Page1Text = field->text();
    _otherPages.SaveInputFields();
}

void YSRulesOfficialLetter::SRValueChanged() {
    // While loading, the widgets may still hold reset values, and writing them would overwrite the
    // day's stored letter.
    if (!LoadingDataCompleted) return;
    UpdateData();
    UpdateInputText();
}

void YSRulesOfficialLetter::AddOtherBriefRules() {
    if (DaySaveData* day = DayData())
        _otherBriefRules.Add(day->Rules.OfficialLetter.OtherBriefRules, BriefRuleSaveData{},
                             _addBriefRuleBtn.Get(),
                             "You can not create more than _maxAllowedOtherBriefRuleCount OtherBriefRules!");
    // The rules container is sized first, so that the content is fitted to its new height.
    UpdateRulesHeight();
    UpdateContentHeight();
}

void YSRulesOfficialLetter::RemoveOtherBriefRules(int number, GameObject* rowObject) {
    (void)rowObject;  // the pool puts the removed rule's row back among the spares
    if (DaySaveData* day = DayData())
        _otherBriefRules.Remove(day->Rules.OfficialLetter.OtherBriefRules, number, _addBriefRuleBtn.Get());
    UpdateRulesHeight();
    UpdateContentHeight();
}

void YSRulesOfficialLetter::AddOtherPages() {
    if (DaySaveData* day = DayData())
        _otherPages.Add(day->Rules.OfficialLetter.OtherPageTexts, std::string(), _addOtherPageBtn.Get(),
                        "You can not create more than _maxAllowedOtherPagesCount OtherPages!");
    // Further pages have no container height to set here, unlike the brief rules, so fitting the
    // content is enough.
    UpdateContentHeight();
}

void YSRulesOfficialLetter::RemoveOtherPages(int number, GameObject* rowObject) {
    (void)rowObject;
    if (DaySaveData* day = DayData())
        _otherPages.Remove(day->Rules.OfficialLetter.OtherPageTexts, number, _addOtherPageBtn.Get());
    UpdateContentHeight();
}

void YSRulesOfficialLetter::UpdateRulesHeight() {
    LayoutElement* container = _briefRulesContainer.Get();
    const RectTransform* row = _briefRule1Row.Get();
    if (!container || !row) return;
    // The 1 added is brief rule 1, which is not in the pooled list. With rows 40 high and 3
    // further rules this gives 40 * 4 + 103 = 263.
    const float height =
        row->rect().height * static_cast<float>(OtherBriefRuleCount() + 1) + kRulesContainerExtra;
    container->preferredHeight = height;
    // The minimum equals the preferred height, so a layout short of room does not squeeze the
    // rows.
    container->minHeight = height;
}

void YSRulesOfficialLetter::UpdateContentHeight() {
    // Also skipped when a parent of the panel is hidden; the next Init loads and fits again.
    if (GameObject* panel = _panel.Get(); panel && panel->activeInHierarchy())
        StartRoutine(RulesTabLayout::IEFitContent(_contentRT, _panel, _panel));
}

void YSRulesOfficialLetter::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSRulesOfficialLetter::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
