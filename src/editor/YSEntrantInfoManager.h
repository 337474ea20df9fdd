#pragma once
// The entrant-details panel of one person of a story day: look, sex, citizenship, country and city, name,
// height, weight, planted discrepancy, list membership, war soldier and the designed face. It shows a loading
// cover for about a second while it loads the person's details into its rows (or, the first time, gives him
// details made of the rows' first values); changes and Back are taken only after that.

#include <string>

#include "core/BaseSingleton.h"
#include "editor/SelectRow.h"
#include "editor/SelectStateRow.h"
#include "editor/YSEntrantInfoCountryRow.h"
#include "editor/YSUICharacterRenderer.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/InputField.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSEntrantInfoManager : public BaseSingleton<YSEntrantInfoManager> {
    VK_REFLECTABLE;

public:
    static constexpr int DefaultHeight = 175;
    static constexpr int DefaultWeight = 85;
    // "182" -> 182; anything that is not a whole number -> the fall-back.
    static int WholeNumberOr(const std::string& text, int fallBack);

    bool LoadingDataCompleted() const { return _loadingDataCompleted; }
    // The person being edited, found again through the days panel's story; null when it no longer holds him.
    PersonSaveData* PersonData() const;

    void Init(int dayNumber, int personNumber, PersonSaveData& personData);
    void ShowPanel();
    void HidePanel();
    void RenderCharacter();
    void SRValueChanged();
    void UpdateEntrantInfoData();
    void UpdateInputTextEntrantInfoData();
    void ResetAllRowToFirstValue();
    void LoadEntrantInfoData();

    void CreateCharBtnClicked();
    void EditCharBtnClicked();
    void CharPresetSelectionBtnClicked();
    void BackBtnClicked();

private:
    Routine IELoadData();
    void LoadRows(const EntrantInfoSaveData& info);
    EntrantInfoSaveData* EntrantInfo() const;

    Ref<GameObject> _panel;
    Ref<GameObject> _loadingPanel;
    Ref<YSUICharacterRenderer> _characterRenderer;
    Ref<SelectRow> _appearanceTypeSR;
    Ref<SelectRow> _appearanceGroupSR;
    Ref<SelectRow> _hasCustomAppearanceR;
    Ref<SelectRow> _sexSR;
    Ref<SelectRow> _hasRandomCitizenR;
    Ref<SelectRow> _citizenTypeSR;
    Ref<SelectRow> _hasRandomForeignCountrySR;
    Ref<YSEntrantInfoCountryRow> _foreignCountryCR;
    Ref<SelectRow> _hasRandomStateSR;
    Ref<SelectStateRow> _stateSSR;
    Ref<SelectRow> _hasRandomNameSR;
    Ref<SelectRow> _hasRandomHeightSR;
    Ref<SelectRow> _hasRandomWeight;
    Ref<InputField> _NameInputText;
    Ref<InputField> _heightInputText;
    Ref<InputField> _weightInputText;
    Ref<SelectRow> _hasDiscrepancySR;
    Ref<SelectRow> _randomDiscrepancyTypeSR;
    Ref<SelectRow> _discrepancyTypeSR;
    Ref<SelectRow> _isWhitlistBlacklistSR;
    Ref<SelectRow> _whitlistBlacklistTypeSR;
    Ref<SelectRow> _isWarSoldiorSR;

    RunTime<bool> _loadingDataCompleted;
    RunTime<int> _dayNumber;
    RunTime<int> _personNumber;
};

}  // namespace vk
