#pragma once
// The short account of a finished day that the result screen types above the money lines: the story's texts
// for that day whose conditions hold, a line for a terrorist attack, one line per finished task, a reminder
// that family members need medicine, and the offers of a better or a cheaper apartment. The calendar's
// replay popup shows a shorter form of it for a day already played.

#include <string>
#include <vector>

#include "contracts/ISummaryContent.h"
#include "contracts/ISummaryResultPopupMenu.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "economy/ApartmentCollection.h"
#include "economy/ResultViewModels.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/ui/UIText.h"
#include "papers/IBaseCondition.h"

namespace vk {

class MyGameManager;

struct ConditionalDescription {
    AssetRef<IBaseCondition> Condition;
    std::string DescriptionKey;
    // The scope the designer picked the key in (editor state, not stored).
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
};

struct SpecialDescriptionOfDayData {
    int Day = 0;  // 0-based
    std::vector<ConditionalDescription> ConditionalDescriptionList;
};

struct StoryEndOfDay {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<SpecialDescriptionOfDayData> DescriptionList;
};

class SpecialDescriptionOfDays : public Asset {
public:
    std::vector<StoryEndOfDay> StoryEndOfDayList;
};

class SummaryContent : public BaseSingleton<SummaryContent>, public ISummaryContent {
public:
    SummaryContent() = default;
    SummaryContent(const SummaryContent&) = default;

    std::string GetContent(int dayNumber, const MainSectionViewModel& main,
                           const MyGameManager* myGameManager, const ApartmentCollection* apartments,
                           int classId, int totalMoney, bool playerHasMoneyForBothMigrations);
    // The record of the running story (the scene's casual record in casual play and in a player story).
    const StoryEndOfDay& GetSpecialDescriptionOfDays() const;
    std::string GetSpecialDescriptionOfDay(int dayNumber) const;
    std::string GetTasksResultDescription(int dayNumber, bool isReplayPopup) const;
    std::string GetContentForReplayPopup(int dayNumber) override;

    AssetRef<SpecialDescriptionOfDays> _specialDescriptionOfDays_MainStory;
    StoryEndOfDay _storyEndOfDay_Casual;

private:
    RunTime<bool> _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq;
};

// The calendar's popup for a day already played.
class SummaryResultPopupMenu : public Component, public ISummaryResultPopupMenu {
public:
    SummaryResultPopupMenu() = default;
    SummaryResultPopupMenu(const SummaryResultPopupMenu&) = default;

    void Initialize(const std::string& summaryText, int livingMemberCount, int creditValue,
                    int classId) override;
    void ShowPopUp() override;
    void HidePopUp() override;

    Ref<UIText> _summaryText;
    Ref<UIText> _livingMemberText;
    Ref<UIText> _creditText;
    Ref<UIText> _classText;
    std::string _memberStringKey;
    std::string _creditStringKey;
    std::string _classStringKey;

protected:
    void OnDisable() override;
};

}  // namespace vk
