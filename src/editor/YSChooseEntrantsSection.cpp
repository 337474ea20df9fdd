/*
 * Edits one of a story day's two entrant-filter lists through a pool of row objects. Enabling the
 * object runs Init, which builds the pool if needed, loads the list into it, shows the panel and
 * starts a layout pass. The section keeps a day number instead of a pointer and looks the day up
 * again at each use, so SetDayData has to come before the load that should show that day. Adding
 * and removing hand the day's own list to the pool and then lay the scroll content out again.
 */
#include "editor/YSChooseEntrantsSection.h"

#include "editor/RulesTabLayout.h"
#include "editor/ShownStoryDay.h"
#include "editor/YSEditorUtility.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSChooseEntrantsSection, Component, _panel, _contentRT, _rowTemplate, _rowsParent, _addBtn,
        _maxAllowedChooseEntrantsCount);
VK_TYPE_NO_FIELDS(YSUnAllowedSection, YSChooseEntrantsSection);
VK_TYPE_NO_FIELDS(YSCustomAllowedSection, YSChooseEntrantsSection);
VK_METHODS(YSChooseEntrantsSection, AddChooseEntrants, RebuildSection, ShowPanel, HidePanel);

// The room in the scroll content below the filters: the add button and the tab's own rows.
constexpr float kContentExtra = 275;

YSUnAllowedSection* YSUnAllowedSection::GetInstance() {
    return FindFirstObjectByType<YSUnAllowedSection>();
}

YSCustomAllowedSection* YSCustomAllowedSection::GetInstance() {
    return FindFirstObjectByType<YSCustomAllowedSection>();
}

YSChooseEntrantsSection* YSChooseEntrantsSection::Shown() {
    // The custom-allowed section is looked for only when no unallowed one is found; the result is
    // null when neither is.
    if (YSUnAllowedSection* unallowed = YSUnAllowedSection::GetInstance()) return unallowed;
    return YSCustomAllowedSection::GetInstance();
}

DaySaveData* YSChooseEntrantsSection::DayData() const {
    return ShownStoryDay(_dayNumber);
}

std::vector<ChooseEntrantsSaveData>* YSChooseEntrantsSection::List() const {
    DaySaveData* day = DayData();
    if (!day) return nullptr;
    AuthorizedEntrantsSaveData& entrants = day->Rules.AuthorizedEntrants;
    return _rowType == Type::Unallowed ? &entrants.UnallowedEntrantsList
                                       : &entrants.CustomeAllowedEntrantsList;
}

// A null day becomes -1, the value the field starts with. The rows are not reloaded here, so they
// keep showing the earlier day until Init or LoadPersonButtons runs.
void YSChooseEntrantsSection::SetDayData(DaySaveData* dayData) {
    _dayNumber = dayData ? dayData->DayNumber : -1;
}

void YSChooseEntrantsSection::OnEnable() {
    Init();
}

void YSChooseEntrantsSection::Init() {
    if (!_rows.IsBuilt()) CreatePersonButtons();
    LoadPersonButtons();
    ShowPanel();
    RebuildSection();
}

void YSChooseEntrantsSection::CreatePersonButtons() {
    _rows.Build(_rowTemplate.Get(), _rowsParent.Get(), _maxAllowedChooseEntrantsCount, "entrant filters");
    // Goes up to Max() and not Count(), so spare rows get their type too; Init builds the pool
    // only once and AddChooseEntrants does not set the type later.
    for (int i = 0; i < _rows.Max(); ++i)
        if (YSChooseEntrants* row = _rows.At(i)) row->SetType(_rowType);
}

void YSChooseEntrantsSection::LoadPersonButtons() {
    std::vector<ChooseEntrantsSaveData>* list = List();
    // Stands in when there is no day, so that the pool is loaded with zero filters and does not
    // keep the rows of the day before.
    std::vector<ChooseEntrantsSaveData> none;
    _rows.Load(list ? *list : none, _addBtn.Get(), "entrant filters");
}

void YSChooseEntrantsSection::AddChooseEntrants() {
    std::vector<ChooseEntrantsSaveData>* list = List();
    if (!list) return;
    if (YSChooseEntrants* row = _rows.Add(*list, ChooseEntrantsSaveData{}, _addBtn.Get(),
                                          "You can not create more than _maxAllowedChooseEntrantsCount "
                                          "ChooseEntrants!")) {
        row->InitNew();
        // The layout pass starts at the new row, while RebuildSection starts it at the whole
        // panel.
        StartRoutine(RebuildUIDelayed(Ref<GameObject>(&row->gameObject())));
    }
}

void YSChooseEntrantsSection::RemoveChooseEntrants(int number, GameObject* rowObject) {
    (void)rowObject;  // the pool puts the removed filter's row back among the spares
    if (std::vector<ChooseEntrantsSaveData>* list = List()) _rows.Remove(*list, number, _addBtn.Get());
    RebuildSection();
}

void YSChooseEntrantsSection::UpdateInputText() {
    _rows.SaveInputFields();
}

void YSChooseEntrantsSection::RebuildSection() {
    // An inactive object starts no routine; its next OnEnable gets here again through Init.
    if (gameObject().activeInHierarchy()) StartRoutine(RebuildUIDelayed(_panel));
}

// The root is a Ref that is resolved after the first wait, not when the routine starts. The
// content is fitted 2 frames after the rebuild and once more 10 frames later, so a height that
// changes after the first fit is still taken in.
Routine YSChooseEntrantsSection::RebuildUIDelayed(Ref<GameObject> root) {
    co_await WaitEndOfFrame();
    RulesTabLayout::Rebuild(root.Get());
    co_await WaitFrames(2);
    RulesTabLayout::FitContent(_contentRT.Get(), _panel.Get(), kContentExtra);
    co_await WaitFrames(10);
    RulesTabLayout::FitContent(_contentRT.Get(), _panel.Get(), kContentExtra);
}

void YSChooseEntrantsSection::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSChooseEntrantsSection::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
