/*
 * Writes the end-of-day figures, family states and option toggles of the result screen into two
 * parallel widget sets, one left-to-right and one right-to-left, of which only the one matching
 * the current language is made active. Initialize drives the whole fill: it restarts the summary
 * typewriter, picks the direction, fills the money rows and the family, resets the toggles with
 * fresh handlers and finally starts the first-day guide. It can be called again for the same day,
 * so running routines are stopped, toggles lose their old listeners and extra rows are hidden
 * before new values go in. Typing, fading and layout run as routines over several frames, sharing
 * the typed text and the tutorial flag with the ordinary methods.
 */
#include "economy/GameResultView.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace vk {
namespace {

// Gives an empty string when no localization system exists, so labels go blank rather than the
// fill failing.
std::string Text(MainStoryName scope, const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(scope, key) : std::string();
}
// Keys without a story of their own are looked up in the Casual scope; only the extra money labels
// pass another scope.
std::string Text(const std::string& key) {
    return Text(MainStoryName::Casual, key);
}

// Without a localization system the answer is false, which leaves the left-to-right set as the one
// shown.
bool CurrentLanguageIsRtl() {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts && texts->GetCurrentLanguage().IsRtlLanguage;
}

// An unassigned or vanished object is skipped, so a screen with only some of its references filled
// in can still be shown.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* o = go.Get()) o->SetActive(active);
}

void SetText(const Ref<UIText>& label, const std::string& text) {
    if (UIText* l = label.Get()) l->text = text;
}

// Switches the label's own object, not the row around it; a row is hidden through its section with
// ShowBoth.
void SetTextActive(const Ref<UIText>& label, bool active) {
    if (UIText* l = label.Get()) l->gameObject().SetActive(active);
}

// The description key of an enumeration value, localized.
template <typename E>
std::string Describe(E value) {
    // The enumeration's description is itself a localization key, so a value needs both a
    // description and a text under that key in the Casual scope.
    return Text(EnumDescription(value));
}

}  // namespace

// The normal flag drives the hunger, coldness and sickness objects together. Passing three false
// values hides all five, which FillFamily uses for a row without a member.
void FamilyMemberStatusView::Show(bool dead, bool abroad, bool normal) const {
    SetActive(DeadStatusObj, dead);
    SetActive(AbroadStatusObj, abroad);
    SetActive(HungerStatusObj, normal);
    SetActive(ColdnessStatusObj, normal);
    SetActive(SicknessStatusObj, normal);
}

// A toggle counts only while its section is really visible, parents included. Without the section
// test, a toggle left on inside a hidden section would still count as a chosen option.
bool GameResultView::MedicineToggleEnabledAndActive() const {
    const GameObject* section = Active().MedicineSection.Get();
    return section && section->activeInHierarchy() && IsOn(MedicineOptionToggle());
}

bool GameResultView::NewApartmentToggleEnabledAndActive() const {
    const GameObject* section = Active().NewApartmentSuggestionSection.Get();
    return section && section->activeInHierarchy() && IsOn(NewApartmentSuggestionToggle());
}

bool GameResultView::BackToFirstApartmentToggleEnabledAndActive() const {
    const GameObject* section = Active().BackToFirstApartmentSuggestionSection.Get();
    return section && section->activeInHierarchy() && IsOn(BackToFirstApartmentToggle());
}

// Unlike ResetToggle, this leaves the listeners attached, so the option's handler can react to the
// change. A toggle that is already off is not touched.
void GameResultView::TurnOff(Toggle* toggle) {
    if (toggle && toggle->isOn()) toggle->SetIsOn(false);
}

// The pointer to member names one field, which is then written in both sets; only the
// right-to-left copy goes through the number converter. Both are filled whichever is visible, so
// the sets never disagree.
void GameResultView::SetBoth(Ref<UIText> ResultTextSet::*text, const std::string& value) {
    SetText(_ltr.*text, value);
    SetText(_rtl.*text, StringNumberConvertor::ConvertToNativeLanguage(value));
}

void GameResultView::ShowBoth(Ref<GameObject> ResultTextSet::*section, bool shown) {
    SetActive(_ltr.*section, shown);
    SetActive(_rtl.*section, shown);
}

// The old listeners must go before the toggle is switched off, otherwise a handler from the
// previous showing would react to the reset as if the player had changed the option.
// RemoveAllListeners also drops listeners added elsewhere, and an empty handler leaves the toggle
// with none.
void GameResultView::ResetToggle(Toggle* toggle, const OptionChanged& handler) {
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOn(false);  // nobody listens yet
    if (handler) toggle->onValueChanged.AddListener(handler);
}

// Rewrites only the total, so it can change without refilling the screen or resetting the toggles.
// A total of 120 gives "$ 120" and one of -30 gives "$ -30".
void GameResultView::SetSumValueText(int sumValue) {
    std::string text = fmt::format("$ {}", sumValue);
    SetText(_ltr.SumText, text);
    SetText(_rtl.SumText, StringNumberConvertor::ConvertToNativeLanguage(text));
}

void GameResultView::Initialize(const std::string& summary, const MainSectionViewModel& main,
                                const ApartmentSectionViewModel& apartment,
                                const TQFinalChooseSectionViewModel& finalChoose,
                                ShouldBeAliveMemberType aliveType) {
    StartRoutine(IEStretchRows());
    // A showing again (after the double salary) types its summary once: the earlier typewriter stops.
    StopRoutine(_typewriter);
    // A stopped typewriter never reaches the line at its end that silences the sound, so the sound
    // is stopped here before the new one starts.
    StopTypeMachineWriterSound();
    _typewriter = StartRoutine(IETypeText(summary));

    // Read again on each showing, so a language changed since the last one switches to the other
    // set.
    _isRtl = CurrentLanguageIsRtl();
    SetActive(_ltr.TextSet, !_isRtl);
    SetActive(_rtl.TextSet, _isRtl);
    SetTextActive(_ltr.SumText, !_isRtl);
    SetTextActive(_rtl.SumText, _isRtl);
    StartRoutine(IERefreshLayout());
    // Puts the scrolled content back to its vertical start and keeps its horizontal position.
    if (RectTransform* content = _mainSectionContent.Get())
        content->SetAnchoredPosition(Vector2{content->anchoredPosition().x, 0});
    FillMainSection(main);

    // The apartment choices.
    SetText(_apartmentClassText,
            StringNumberConvertor::ConvertToNativeLanguage(std::to_string(apartment.ClassId)));
    // The price and refund texts are written even when their suggestion is not offered; the
    // ShowBoth calls below decide what is seen.
    SetBoth(&ResultTextSet::NewApartmentPriceText, fmt::format("-{}", apartment.NewApartmentPrice));
    SetTextActive(_ltr.NewApartmentPriceText, true);
    SetTextActive(_rtl.NewApartmentPriceText, true);
    ResetToggle(NewApartmentSuggestionToggle(), apartment.OnNewApartmentSuggestionOptionChanged);
    ShowBoth(&ResultTextSet::NewApartmentSuggestionSection, apartment.SuggestNewApartment);
    SetBoth(&ResultTextSet::ApartmentRefundText, fmt::format("+{}", apartment.ApartmentRefundValue));
    SetTextActive(_ltr.ApartmentRefundText, true);
    SetTextActive(_rtl.ApartmentRefundText, true);
    ResetToggle(BackToFirstApartmentToggle(), apartment.OnBackToFirstApartmentOptionChanged);
    ShowBoth(&ResultTextSet::BackToFirstApartmentSuggestionSection, apartment.SuggestBackToFirstApartment);

    // The virus story's last choice: who migrates.
    SetBoth(&ResultTextSet::TQChooseYourselfPriceText, fmt::format("-{}", finalChoose.TQChooseYourselfPrice));
    SetBoth(&ResultTextSet::TQChooseYourWifePriceText, fmt::format("-{}", finalChoose.TQChooseYourWifePrice));
    for (auto text : {&ResultTextSet::TQChooseYourselfPriceText, &ResultTextSet::TQChooseYourWifePriceText}) {
        SetTextActive(_ltr.*text, true);
        SetTextActive(_rtl.*text, true);
    }
    ResetToggle(TQFinalChooseYourselfToggle(), finalChoose.OnTQFinalChooseYourselfOptionChanged);
    ResetToggle(TQFinalChooseYourWifeToggle(), finalChoose.OnTQFinalChooseYourWifeOptionChanged);
    // Both migration choices appear or disappear together, under the one flag.
    ShowBoth(&ResultTextSet::TQFinalChooseYourselfSection, finalChoose.IsActive);
    ShowBoth(&ResultTextSet::TQFinalChooseYourWifeSection, finalChoose.IsActive);

    // The day is passed on 0-based, as ShowGuide compares it with 0.
    ShowGuide(main.DayNumber, aliveType);
}

void GameResultView::FillMainSection(const MainSectionViewModel& main) {
    // The day: Russian puts the number first.
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    std::string dayWord = Text("result_section/day");
    // The stored day is 0-based, so day 0 reads as 1. No space is put between word and number, so
    // any gap has to come from the localized word itself.
    std::string dayNumber = std::to_string(main.DayNumber + 1);
    bool russian = texts && texts->CurrentLanguageType() == LanguageType::Russian;
    SetText(_dayText, StringNumberConvertor::ConvertToNativeLanguage(russian ? dayNumber + dayWord
                                                                             : dayWord + dayNumber));

    SetSumValueText(main.SumValue);
    SetBoth(&ResultTextSet::SavingsText, std::to_string(main.Savings));
    // The four optional incomes show their row only for an amount above zero; the text is still
    // written, so no old figure stays behind in a hidden row.
    ShowBoth(&ResultTextSet::RewardMoneySection, main.RewardMoney > 0);
    SetBoth(&ResultTextSet::RewardMoneyText, std::to_string(main.RewardMoney));
    ShowBoth(&ResultTextSet::BribesSection, main.Bribes > 0);
    SetBoth(&ResultTextSet::BribesText, std::to_string(main.Bribes));
    ShowBoth(&ResultTextSet::GiftSection, main.Gift > 0);
    SetBoth(&ResultTextSet::GiftText, std::to_string(main.Gift));
    ShowBoth(&ResultTextSet::ShooterBonusSection, main.ShooterBonus > 0);
    SetBoth(&ResultTextSet::ShooterBonusText, std::to_string(main.ShooterBonus));
    // The count in brackets joins correct checks and arrests: 7 correct, 2 arrests and a salary of
    // 45 give "(9) 45".
    SetBoth(&ResultTextSet::SalaryText,
            fmt::format("({}) {}", main.CorrectVerificationCount + main.ArrestCount, main.SalaryValue));
    // The number of wrong checks decides the form, not the penalty amount: none gives a plain "0",
    // while 3 wrong with a penalty of 15 give "(3) -15".
    SetBoth(&ResultTextSet::PenaltyText,
            main.WrongVerificationCount == 0
                ? std::string("0")
                : fmt::format("({}) -{}", main.WrongVerificationCount, main.PenaltyValue));
    SetBoth(&ResultTextSet::RentText, fmt::format("-{}", main.ApartmentCost.Rent));
    FillExtraMoney(main.ExtraRemovedMoneyDic, main.HasExtraRemovedMoneys,
                   &ResultTextSet::ExtraRemovedMoneySections, &ResultTextSet::ExtraRemovedMoneyValueTexts,
                   &ResultTextSet::ExtraRemovedMoneyLabelTexts, "-");
    FillExtraMoney(main.ExtraAddedMoneyDic, main.HasExtraAddedMoneys, &ResultTextSet::ExtraAddedMoneySections,
                   &ResultTextSet::ExtraAddedMoneyValueTexts, &ResultTextSet::ExtraAddedMoneyLabelTexts, "+");
    SetBoth(&ResultTextSet::FoodText, fmt::format("-{}", main.CostOfLiving.FoodValue));
    SetBoth(&ResultTextSet::HeatText, fmt::format("-{}", main.ApartmentCost.HeatCost));
    SetBoth(&ResultTextSet::MedicineText, fmt::format("-{}", main.CostOfLiving.MedicineValue));
    for (auto text : {&ResultTextSet::FoodText, &ResultTextSet::HeatText, &ResultTextSet::MedicineText}) {
        SetTextActive(_ltr.*text, true);
        SetTextActive(_rtl.*text, true);
    }
    // Every fill starts with the paid options off, so the total passed in must not already have
    // their costs taken from it.
    ResetToggle(FoodOptionToggle(), main.OnFoodOptionChanged);
    ResetToggle(HeatOptionToggle(), main.OnHeatOptionChanged);
    ResetToggle(MedicineOptionToggle(), main.OnMedicineOptionChanged);
    // Comes last here because the medicine section's visibility and title depend on who is sick,
    // not on the money figures.
    FillFamily(main);
}

void GameResultView::FillExtraMoney(const MoneyDic* dic, bool has,
                                    std::vector<Ref<GameObject>> ResultTextSet::*sections,
                                    std::vector<Ref<UIText>> ResultTextSet::*values,
                                    std::vector<Ref<UIText>> ResultTextSet::*labels, const char* sign) {
    // All rows are hidden first, so a showing with fewer entries than the one before leaves no old
    // line visible. This also happens when there is nothing to list.
    for (ResultTextSet* set : {&_ltr, &_rtl})
        for (const Ref<GameObject>& row : set->*sections) SetActive(row, false);
    if (!has || !dic) return;
    RunningMode running = RunningMode::Current();
    // Extra money keys belong to the running story, so the same key can have a different text in
    // each story; casual play uses the Casual scope.
    MainStoryName scope = running.IsCasual ? MainStoryName::Casual : running.StoryName;
    // The shorter of the two sets sets the limit, so one index is valid in both. With 4 rows on
    // one side and 3 on the other, a fourth entry is logged and left out.
    std::size_t rows = std::min((_ltr.*sections).size(), (_rtl.*sections).size());
    if (dic->Size() > rows)
        Log::Error("Result screen: {} extra money lines for {} rows; the rest are not shown", dic->Size(),
                   rows);
    std::size_t i = 0;
    for (const auto& [key, amount] : dic->Entries()) {
        if (i >= rows) break;
        std::string label = Text(scope, key);
        std::string value = fmt::format("{}{}", sign, amount);
        for (ResultTextSet* set : {&_ltr, &_rtl}) {
            bool rtl = set == &_rtl;
            SetActive((set->*sections)[i], true);
            // The value and label lists are separate from the row list and may be shorter, so each
            // is checked on its own before it is indexed.
            if (i < (set->*values).size())
                SetText((set->*values)[i],
                        rtl ? StringNumberConvertor::ConvertToNativeLanguage(value) : value);
            if (i < (set->*labels).size())
                SetText((set->*labels)[i],
                        rtl ? StringNumberConvertor::ConvertToNativeLanguage(label) : label);
        }
        ++i;
    }
}

// Takes the numeric value of the hunger, coldness or sickness status, so the order of those
// enumerations matters: 0 is the normal colour, 1 the middle one and anything else the worst.
Color GameResultView::StatusColor(int status) const {
    if (status == 0) return _normalMemberStatuslColor;
    if (status == 1) return _sickMemberStatuslColor;
    return _verySickMemberStatuslColor;
}

void GameResultView::FillFamily(const MainSectionViewModel& main) {
    // Collects the localized names of the living members who are sick or very sick; the list
    // decides further down whether medicine is offered and for whom.
    std::vector<std::string> sick;
    for (const FamilyMemberStatus& s : main.MemberStatusList)
        if (!s.IsDead &&
            (s.SicknessStatus == SicknessStatus::Sick || s.SicknessStatus == SicknessStatus::VerySick))
            sick.push_back(Describe(s.FamilyMemberType));

    for (const FamilyMemberStatusView& row : _memberStatusViews) {
        // Rows are matched to members by type, not by position, so the two lists may be in
        // different orders. If a type occurs twice, the first entry is used.
        auto status = std::find_if(
            main.MemberStatusList.begin(), main.MemberStatusList.end(),
            [&](const FamilyMemberStatus& s) { return s.FamilyMemberType == row.FamilyMemberType; });
        SetActive(row.RowObj, status != main.MemberStatusList.end());
        if (status == main.MemberStatusList.end()) {
            // A row for a member this family does not have stays out of sight, name and all.
            row.Show(false, false, false);
            continue;
        }
        // Death is tested first, so a member marked both dead and abroad is shown as dead.
        if (status->IsDead) {
            row.ShowDeadStatus();
        } else if (status->IsAbroad) {
            row.ShowAbroadStatus();
        } else {
            row.ShowNormalStatus();
            SetText(row.HungerStatusTextRTL, Describe(status->HungerStatus));
            SetText(row.ColdnessStatusTextRTL, Describe(status->ColdnessStatus));
            SetText(row.SicknessStatusTextRTL, Describe(status->SicknessStatus));
            if (Image* i = row.HungerImage.Get())
                i->color = StatusColor(static_cast<int>(status->HungerStatus));
            if (Image* i = row.ColdnessImage.Get())
                i->color = StatusColor(static_cast<int>(status->ColdnessStatus));
            if (Image* i = row.SicknessImage.Get())
                i->color = StatusColor(static_cast<int>(status->SicknessStatus));
        }
    }

    // With nobody sick the section is hidden, and MedicineToggleEnabledAndActive then answers
    // false whatever the toggle says.
    ShowBoth(&ResultTextSet::MedicineSection, !sick.empty());
    std::string title;
    if (!sick.empty()) {
        std::string names;
        // The comma goes before each name but the first, so two sick members A and B give "(A,B)"
        // after the localized word.
        for (std::size_t i = 0; i < sick.size(); ++i) names += (i ? "," : "") + sick[i];
        title = Text("result_section/medicine") + ": (" + names + ")";
    }
    SetText(_ltr.MedicineTitleText, title);
    SetText(_rtl.MedicineTitleText, title);
}

void GameResultView::ShowGuide(int day, ShouldBeAliveMemberType aliveType) {
    // Must be cleared before the loop starts, since IEGuideLoop tests it first and would end
    // without a single fade. The old loop is stopped too, so two loops never fade the same images
    // against each other.
    _tutorialFinished = false;
    StopRoutine(_guide);
    SetActive(_ltr.GuideBorder, false);
    SetActive(_rtl.GuideBorder, false);
    // The guide belongs to the first day only; on later days both borders stay hidden.
    if (day != 0) return;
    const ResultTextSet& shown = Active();
    SetActive(shown.GuideBorder, true);
    // An alive type other than these two leaves the guide text as it was.
    if (aliveType == ShouldBeAliveMemberType::AtLeastOneMember)
        SetText(shown.GuideText, Text("tutorial/result_section/guide_text_one_family_member_should_alive"));
    else if (aliveType == ShouldBeAliveMemberType::AllMember)
        SetText(shown.GuideText, Text("tutorial/result_section/guide_text_all_family_member_should_alive"));
    _guide = StartRoutine(IEGuideLoop(shown.GuideImages));
}

// Hides the guide at once, while the loop itself ends only when its current pair of fades is over.
void GameResultView::FinishTutorial() {
    _tutorialFinished = true;
    SetActive(_ltr.GuideBorder, false);
    SetActive(_rtl.GuideBorder, false);
}

void GameResultView::StopTypeMachineWriterSound() {
    if (SoundObject* sound = _typeMachineWriterSound.Get()) sound->Stop();
}

// While the typewriter runs this is the part typed so far, not the whole summary. Without a label
// the typed text kept by IETypeText is returned instead.
std::string GameResultView::SummaryTextShown() const {
    const UIText* label = SummaryContentTextRTL.Get();
    return label ? label->text : _typedText;
}

Routine GameResultView::IEStretchRows() {
    co_await WaitSeconds(0.25f);
    RectTransform* viewport = _viewport.Get();
    if (!viewport) co_return;
    // Rows are made 40 units narrower than the viewport: a width of 1000 gives 960. The viewport
    // is read after the wait, so its size at that moment counts.
    float width = viewport->rect().width - 40;
    for (ResultTextSet* set : {&_ltr, &_rtl}) {
        RectTransform* parent = set->RowParent.Get();
        if (!parent) continue;
        for (Transform* child : parent->transform().children())
            if (auto* rect = child->gameObject().GetComponent<RectTransform>())
                rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    }
}

Routine GameResultView::IERefreshLayout() {
    VerticalLayoutGroup* group = _mainSectionLayoutGroup.Get();
    if (!group) co_return;
    // The layout group is off for a quarter of a second, the same delay IEStretchRows waits before
    // it sets the row widths.
    group->SetEnabled(false);
    co_await WaitSeconds(0.25f);
    // The group is looked up again because it may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    if (VerticalLayoutGroup* again = _mainSectionLayoutGroup.Get()) again->SetEnabled(true);
    Canvas::ForceUpdateCanvases();
}

// The text is taken by value because the routine goes on after Initialize has returned, when a
// reference to the caller's string might no longer be valid.
Routine GameResultView::IETypeText(std::string text) {
    if (SoundObject* sound = _typeMachineWriterSound.Get()) sound->Play();
    _typedText.clear();
    SetText(SummaryContentTextRTL, std::string());
    // One UTF-16 unit at a time, as the label counts them; a code point outside the basic plane shows with
    // its second unit, so a letter is never shown half.
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: 0x41 is one byte, 0xC3 starts two,
        // 0xE2 three and 0xF0 four. Cutting only at these boundaries keeps each prefix valid text.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Capped at the end, so a character cut short there cannot push the index past the text.
        i = std::min(text.size(), i + length);
        _typedText = text.substr(0, i);
        SetText(SummaryContentTextRTL, _typedText);
        co_await WaitSeconds(_delayBetweenLettersInSec);
    }
    StopTypeMachineWriterSound();
}

Routine GameResultView::IEFade(std::vector<Ref<Image>> images, float first, float last) {
    float elapsed = 0;
    while (elapsed < 0.5f) {
        // Alpha moves in a straight line over half a second: from 1 to 0, an elapsed time of 0.1
        // gives 0.8. The clamp keeps it between the two ends.
        float alpha = first + std::clamp(elapsed / 0.5f, 0.f, 1.f) * (last - first);
        for (const Ref<Image>& image : images) {
            if (Image* i = image.Get()) i->color.a = alpha;
            co_await NextFrame();
            elapsed += Time::DeltaTime();
        }
        // With no images the loop above neither waits nor adds time, so without this branch the
        // routine would spin forever inside one frame.
        if (images.empty()) {
            co_await NextFrame();
            elapsed += Time::DeltaTime();
        }
    }
}

Routine GameResultView::IEGuideLoop(std::vector<Ref<Image>> images) {
    // The flag is read only between full pairs of fades, so an image is not left half faded by the
    // loop's own ending.
    while (!_tutorialFinished) {
        co_await IEFade(images, 0, 1);
        co_await IEFade(images, 1, 0);
    }
    co_await NextFrame();
}

VK_TYPE(FamilyMemberStatusView, FamilyMemberStatusView, FamilyMemberType, RowObj, DeadStatusObj,
        AbroadStatusObj, HungerStatusObj, ColdnessStatusObj, SicknessStatusObj, HungerStatusTextRTL,
        ColdnessStatusTextRTL, SicknessStatusTextRTL, HungerImage, ColdnessImage, SicknessImage);
VK_TYPE(ResultTextSet, ResultTextSet, TextSet, RowParent, SumText, RewardMoneySection, BribesSection,
        GiftSection, ShooterBonusSection, MedicineSection, NewApartmentSuggestionSection,
        BackToFirstApartmentSuggestionSection, TQFinalChooseYourselfSection, TQFinalChooseYourWifeSection,
        ExtraRemovedMoneySections, ExtraAddedMoneySections, FoodToggle, HeatToggle, MedicineToggle,
        NewApartmentToggle, BackToFirstApartmentToggle, TQFinalChooseYourselfToggle,
        TQFinalChooseYourWifeToggle, SavingsText, RewardMoneyText, BribesText, GiftText, ShooterBonusText,
        SalaryText, PenaltyText, RentText, FoodText, HeatText, MedicineText, NewApartmentPriceText,
        ApartmentRefundText, TQChooseYourselfPriceText, TQChooseYourWifePriceText, MedicineTitleText,
        ExtraRemovedMoneyValueTexts, ExtraRemovedMoneyLabelTexts, ExtraAddedMoneyValueTexts,
        ExtraAddedMoneyLabelTexts, GuideBorder, GuideImages, GuideText);
VK_TYPE_NO_FIELDS(ResultView, Component);
// Lists the fields set up from outside; the typed text, the direction, the tutorial flag and the
// routine handles are left out because they are set while the screen runs.
VK_TYPE(GameResultView, ResultView, _normalMemberStatuslColor, _sickMemberStatuslColor,
        _verySickMemberStatuslColor, _memberStatusViews, _mainSectionContent, _mainSectionLayoutGroup,
        _viewport, _ltr, _rtl, _dayText, SummaryContentTextRTL, _apartmentClassText,
        _delayBetweenLettersInSec, _typeMachineWriterSound);
VK_METHODS(GameResultView, FinishTutorial);

}  // namespace vk
