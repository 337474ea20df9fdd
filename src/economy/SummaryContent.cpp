/*
 * Builds the account of a finished day and fills the popup that shows it again. GetContent and
 * GetContentForReplayPopup share the day's texts and the task lines, but the former adds the
 * attack, medicine and apartment lines from the state its caller passes in. Both set a member flag
 * before calling GetSpecialDescriptionOfDay, which reads it, so a direct call to that method uses
 * whatever the last of them left. Blocks bring their own leading line breaks, which makes the
 * order of appending matter.
 */
#include "economy/SummaryContent.h"

#include <fmt/format.h>

#include "booth/MyGameManager.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/StringNumberConvertor.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {
namespace {

std::string Text(MainStoryName scope, const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a localization system each text is empty, and the account is still assembled.
    return texts ? texts->GetTextByKey(scope, key) : std::string();
}
std::string Text(const std::string& key) {
    return Text(MainStoryName::Casual, key);
}

// Casual play and a player story have no story texts and no tasks.
bool UsesCasualRecord() {
    RunningMode running = RunningMode::Current();
    return running.IsCasual || running.IsPlayerStoryUnderTest();
}

}  // namespace

const StoryEndOfDay& SummaryContent::GetSpecialDescriptionOfDays() const {
    // Static, so the returned reference stays valid when no record matches. Its empty list then
    // yields an empty text.
    static const StoryEndOfDay kNone;
    if (UsesCasualRecord()) return _storyEndOfDay_Casual;
    // The first record of the running story wins; later ones for the same story are not reached.
    MainStoryName story = RunningMode::Current().StoryName;
    if (const SpecialDescriptionOfDays* all = _specialDescriptionOfDays_MainStory.Get())
        for (const StoryEndOfDay& record : all->StoryEndOfDayList)
            if (record.MainStoryName == story) return record;
    return kNone;
}

// Uses the first row for the day and returns from it even when none of its conditions hold, so a
// second row for the same day is ignored.
std::string SummaryContent::GetSpecialDescriptionOfDay(int dayNumber) const {
    const StoryEndOfDay& record = GetSpecialDescriptionOfDays();
    // The texts belong to the story whose record this is (the general table for the casual record).
    MainStoryName scope = UsesCasualRecord() ? MainStoryName::Casual : record.MainStoryName;
    for (const SpecialDescriptionOfDayData& day : record.DescriptionList) {
        if (day.Day != dayNumber) continue;
        std::vector<std::string> texts;
        for (const ConditionalDescription& entry : day.ConditionalDescriptionList) {
            IBaseCondition* condition = entry.Condition.Get();
            // An entry without a condition is skipped just like one whose condition is false.
            if (!condition || !condition->IsTrue()) continue;
            // An empty key still adds an entry: it shows as a blank line and counts as the first
            // text for the check below.
            texts.push_back(entry.DescriptionKey.empty() ? std::string() : Text(scope, entry.DescriptionKey));
            // The size is 1 only right after the first text, and the added sentence makes it 2, so
            // the sentence appears at most once, directly below that text. If no condition holds
            // it does not appear. The day is not checked here: the flag alone decides.
            if (texts.size() == 1 && _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq)
                texts.push_back(Text(MainStoryName::TessuqeVirus,
                                     "end_of_day/day10/migration_costs_have_been_increased"));
        }
        std::string joined;
        // The break goes only between texts: two entries A and B give A, a break, then B, with
        // nothing after it.
        for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? "\n" : "") + texts[i];
        return joined;
    }
    return {};
}

// Each line starts with its own break, so the result can be appended directly to other text. Tasks
// with an empty description leave no bullet, and a day without results gives an empty string.
std::string SummaryContent::GetTasksResultDescription(int dayNumber, bool isReplayPopup) const {
    if (UsesCasualRecord()) return {};
    TaskManager* tasks = TaskManager::GetInstance();
    if (!tasks) return {};
    std::string out;
    for (Task* task : tasks->GetTasksByDayNumber(dayNumber)) {
        std::string line = task->GetResultDescription(isReplayPopup);
        if (!line.empty()) out += "\n- " + line;
    }
    return out;
}

std::string SummaryContent::GetContent(int dayNumber, const MainSectionViewModel& main,
                                       const MyGameManager* myGameManager,
                                       const ApartmentCollection* apartments, int classId, int totalMoney,
                                       bool playerHasMoneyForBothMigrations) {
    // Must be set before the day's texts are built, since they read it.
    _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq = playerHasMoneyForBothMigrations;
    // Casual play and player stories start from an empty text here, while the replay popup does
    // include the texts of the casual record.
    std::string text = UsesCasualRecord() ? std::string() : "\n" + GetSpecialDescriptionOfDay(dayNumber);
    if (myGameManager && myGameManager->HasTerroristAttak())
        text += "\n" + Text("summery_content/common/terrorist_attacked");
    text += GetTasksResultDescription(dayNumber, false);

    // Counts living members who are sick or very sick. One gets the singular line, two or more
    // share a single plural line, and none adds nothing.
    int needMedicine = 0;
    for (const FamilyMemberStatus& s : main.MemberStatusList)
        if (!s.IsDead &&
            (s.SicknessStatus == SicknessStatus::Sick || s.SicknessStatus == SicknessStatus::VerySick))
            ++needMedicine;
    if (needMedicine == 1)
        text += "\n- " + Text("summery_content/common/one_family_member_needs_medicine");
    else if (needMedicine >= 2)
        text += "\n- " + Text("summery_content/common/your_family_needs_medicine");

    if (apartments && apartments->CanSuggestNewApartment(classId, dayNumber, totalMoney)) {
        // The offer concerns the class one number lower: a family in class 3 sees the rent and
        // heating of class 2 for this day.
        ApartmentCost cost = apartments->GetApartmentCost(classId - 1, dayNumber);
        // The text so far is passed as an argument, not as part of the format, so braces inside it
        // are printed as they are.
        text = fmt::format(
            "{0}\n{1} {2}= {3}, {4}= {5}", text, Text("summery_content/common/new_apartment_is_available"),
            Text("result_section/rent"), cost.Rent, Text("result_section/heat"), cost.HeatCost);
    }
    if (apartments && apartments->CanBackToFirstApartment(classId, totalMoney)) {
        // The refund shown belongs to the apartment being left, not to the one returned to. If the
        // current class has no data, 0 is shown.
        const ApartmentData* current = apartments->GetApartmentByClassId(classId);
        text = fmt::format("{0}\n{1} {2}= {3}", text,
                           Text("summery_content/common/you_can_back_to_class_4_apartment"),
                           Text("summery_content/common/refund"), current ? current->RefundValue : 0);
    }
    return text;
}

std::string SummaryContent::GetContentForReplayPopup(int dayNumber) {
    // Cleared because the flag may still be set from the last GetContent, which would add the
    // migration sentence to a replayed day.
    _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq = false;
    // The task block already begins with a break, so a blank line separates it from the day's
    // texts.
    return GetSpecialDescriptionOfDay(dayNumber) + "\n" + GetTasksResultDescription(dayNumber, true);
}

void SummaryResultPopupMenu::Initialize(const std::string& summaryText, int livingMemberCount,
                                        int creditValue, int classId) {
    std::string member = Text(_memberStringKey);
    std::string credit = Text(_creditStringKey);
    std::string classLabel = Text(_classStringKey);
    if (UIText* t = _summaryText.Get()) t->text = summaryText;
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a localization system the lines are treated as left to right.
    bool rtl = texts && texts->GetCurrentLanguage().IsRtlLanguage;
    // For right-to-left languages the whole line is converted after label and number have been
    // joined; other languages keep it unchanged.
    auto line = [rtl](const std::string& s) {
        return rtl ? StringNumberConvertor::ConvertToNativeLanguage(s) : s;
    };
    if (UIText* t = _livingMemberText.Get()) t->text = line(fmt::format("{}: {}", member, livingMemberCount));
    if (UIText* t = _creditText.Get())
        t->text = line((rtl ? " " : "") + fmt::format("{}: {}", credit, creditValue));
    if (UIText* t = _classText.Get()) t->text = line(fmt::format("{}: {}", classLabel, classId));
}

void SummaryResultPopupMenu::ShowPopUp() {
    gameObject().SetActive(true);
}
void SummaryResultPopupMenu::HidePopUp() {
    gameObject().SetActive(false);
}
// Clears the object's own active flag as well, so a popup hidden along with its parent stays
// closed when the parent is shown again.
void SummaryResultPopupMenu::OnDisable() {
    gameObject().SetActive(false);
}

VK_TYPE(ConditionalDescription, ConditionalDescription, Condition, DescriptionKey);
VK_TYPE(SpecialDescriptionOfDayData, SpecialDescriptionOfDayData, Day, ConditionalDescriptionList);
VK_TYPE(StoryEndOfDay, StoryEndOfDay, MainStoryName, DescriptionList);
VK_TYPE(SpecialDescriptionOfDays, Asset, StoryEndOfDayList);
VK_TYPE(SummaryContent, Component, _specialDescriptionOfDays_MainStory, _storyEndOfDay_Casual);
VK_TYPE(SummaryResultPopupMenu, Component, _summaryText, _livingMemberText, _creditText, _classText,
        _memberStringKey, _creditStringKey, _classStringKey);
VK_METHODS(SummaryResultPopupMenu, ShowPopUp, HidePopUp);

}  // namespace vk
