#pragma once
// The day-result screen: it fills every line from the accounting's view models, types the day's summary
// letter by letter with a typewriter sound, shows each family member's needs with coloured markers, offers
// the optional costs as switches wired to the accounting's handlers, and on the first day shows a blinking
// guide. It computes no money. Every line exists twice, in a left-to-right and a right-to-left set; the set
// of the current language's direction is shown (numbers in the right-to-left set in native digits).

#include <string>
#include <vector>

#include "contracts/IGameResultView.h"
#include "core/SoundObject.h"
#include "economy/ResultViewModels.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/time/Routine.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "papers/FamilyMemberType.h"

namespace vk {

// The base of the day-result views; a story's result panel carries one.
class ResultView : public Component {
public:
    virtual void Init() {}
};

// One family member's row of markers.
struct FamilyMemberStatusView {
    ::vk::FamilyMemberType FamilyMemberType = ::vk::FamilyMemberType::None;
    Ref<GameObject> RowObj;  // the whole row: hidden when the family has no such member
    Ref<GameObject> DeadStatusObj;
    Ref<GameObject> AbroadStatusObj;
    Ref<GameObject> HungerStatusObj;
    Ref<GameObject> ColdnessStatusObj;
    Ref<GameObject> SicknessStatusObj;
    Ref<UIText> HungerStatusTextRTL;
    Ref<UIText> ColdnessStatusTextRTL;
    Ref<UIText> SicknessStatusTextRTL;
    Ref<Image> HungerImage;
    Ref<Image> ColdnessImage;
    Ref<Image> SicknessImage;

    void ShowDeadStatus() const { Show(true, false, false); }
    void ShowAbroadStatus() const { Show(false, true, false); }
    void ShowNormalStatus() const { Show(false, false, true); }

    // Each marker on or off.
    void Show(bool dead, bool abroad, bool normal) const;
};

// The lines of one text direction.
struct ResultTextSet {
    Ref<GameObject> TextSet;       // shown for its direction only
    Ref<RectTransform> RowParent;  // its rows are stretched to the viewport's width
    Ref<UIText> SumText;
    // Sections shown or hidden by the day's figures.
    Ref<GameObject> RewardMoneySection;
    Ref<GameObject> BribesSection;
    Ref<GameObject> GiftSection;
    Ref<GameObject> ShooterBonusSection;
    Ref<GameObject> MedicineSection;
    Ref<GameObject> NewApartmentSuggestionSection;
    Ref<GameObject> BackToFirstApartmentSuggestionSection;
    Ref<GameObject> TQFinalChooseYourselfSection;
    Ref<GameObject> TQFinalChooseYourWifeSection;
    std::vector<Ref<GameObject>> ExtraRemovedMoneySections;
    std::vector<Ref<GameObject>> ExtraAddedMoneySections;
    // The optional costs.
    Ref<Toggle> FoodToggle;
    Ref<Toggle> HeatToggle;
    Ref<Toggle> MedicineToggle;
    Ref<Toggle> NewApartmentToggle;
    Ref<Toggle> BackToFirstApartmentToggle;
    Ref<Toggle> TQFinalChooseYourselfToggle;
    Ref<Toggle> TQFinalChooseYourWifeToggle;
    // Value texts.
    Ref<UIText> SavingsText;
    Ref<UIText> RewardMoneyText;
    Ref<UIText> BribesText;
    Ref<UIText> GiftText;
    Ref<UIText> ShooterBonusText;
    Ref<UIText> SalaryText;
    Ref<UIText> PenaltyText;
    Ref<UIText> RentText;
    Ref<UIText> FoodText;
    Ref<UIText> HeatText;
    Ref<UIText> MedicineText;
    Ref<UIText> NewApartmentPriceText;
    Ref<UIText> ApartmentRefundText;
    Ref<UIText> TQChooseYourselfPriceText;
    Ref<UIText> TQChooseYourWifePriceText;
    Ref<UIText> MedicineTitleText;
    std::vector<Ref<UIText>> ExtraRemovedMoneyValueTexts;
    std::vector<Ref<UIText>> ExtraRemovedMoneyLabelTexts;
    std::vector<Ref<UIText>> ExtraAddedMoneyValueTexts;
    std::vector<Ref<UIText>> ExtraAddedMoneyLabelTexts;
    // The first day's guide.
    Ref<GameObject> GuideBorder;
    std::vector<Ref<Image>> GuideImages;
    Ref<UIText> GuideText;
};

class GameResultView : public ResultView, public IGameResultView {
public:
    GameResultView() = default;
    GameResultView(const GameResultView&) = default;

    void Initialize(const std::string& summary, const MainSectionViewModel& main,
                    const ApartmentSectionViewModel& apartment,
                    const TQFinalChooseSectionViewModel& finalChoose, ShouldBeAliveMemberType aliveType);

    // Whether the switch of the shown set is on (the medicine and apartment ones also need their section
    // shown).
    bool FoodToggleEnabledAndActive() const { return IsOn(FoodOptionToggle()); }
    bool HeatToggleEnabledAndActive() const { return IsOn(HeatOptionToggle()); }
    bool FoodToggleEnabled() const { return IsOn(FoodOptionToggle()); }
    bool HeatToggleEnabled() const { return IsOn(HeatOptionToggle()); }
    bool TQFinalChooseYourselfToggleEnabledAndActive() const { return IsOn(TQFinalChooseYourselfToggle()); }
    bool TQFinalChooseYourWifeToggleEnabledAndActive() const { return IsOn(TQFinalChooseYourWifeToggle()); }
    bool MedicineToggleEnabledAndActive() const;
    bool NewApartmentToggleEnabledAndActive() const;
    bool BackToFirstApartmentToggleEnabledAndActive() const;
    // Turn a switch of the shown set off; its handler is told as for a player's click.
    void SetFoodToggleOff() { TurnOff(FoodOptionToggle()); }
    void SetHeatToggleOff() { TurnOff(HeatOptionToggle()); }
    void SetMedicineToggleOff() { TurnOff(MedicineOptionToggle()); }
    void SetNewApartmentToggleOff() { TurnOff(NewApartmentSuggestionToggle()); }
    void SetBackToFirstApartmentToggleOff() { TurnOff(BackToFirstApartmentToggle()); }
    void SetTQFinalChooseYourselfToggleOff() { TurnOff(TQFinalChooseYourselfToggle()); }
    void SetTQFinalChooseYourWifeToggleOff() { TurnOff(TQFinalChooseYourWifeToggle()); }

    void SetSumValueText(int sumValue);
    void FinishTutorial();
    void StopTypeMachineWriterSound();
    // An ending raised while the result is typed: every routine and the typewriter sound stop.
    void StopShowing() override {
        StopAllRoutines();
        StopTypeMachineWriterSound();
    }
    // The text typed so far (all of it once the typewriter is done).
    std::string SummaryTextShown() const;
    bool IsTyping() const { return _typewriter.IsRunning(); }

    Toggle* FoodOptionToggle() const { return Active().FoodToggle.Get(); }
    Toggle* HeatOptionToggle() const { return Active().HeatToggle.Get(); }
    Toggle* MedicineOptionToggle() const { return Active().MedicineToggle.Get(); }
    Toggle* NewApartmentSuggestionToggle() const { return Active().NewApartmentToggle.Get(); }
    Toggle* BackToFirstApartmentToggle() const { return Active().BackToFirstApartmentToggle.Get(); }
    Toggle* TQFinalChooseYourselfToggle() const { return Active().TQFinalChooseYourselfToggle.Get(); }
    Toggle* TQFinalChooseYourWifeToggle() const { return Active().TQFinalChooseYourWifeToggle.Get(); }
    const ResultTextSet& Active() const { return _isRtl ? _rtl : _ltr; }

    // Which optional cost the accounting has accepted; the view never writes them.
    RunTime<bool> FoodOptionToggleIsOn;
    RunTime<bool> HeatOptionToggleIsOn;
    RunTime<bool> MedicineOptionToggleIsOn;
    RunTime<bool> NewApartmentSuggestionToggleIsOn;
    RunTime<bool> BackToFirstApartmentToggleIsOn;
    RunTime<bool> TQFinalChooseYourselfToggleIsOn;
    RunTime<bool> TQFinalChooseYourWifeToggleIsOn;

    // Designer data.
    Color _normalMemberStatuslColor{0.2f, 0.65f, 0.3f, 1};
    Color _sickMemberStatuslColor{0.95f, 0.7f, 0.1f, 1};
    Color _verySickMemberStatuslColor{0.85f, 0.15f, 0.1f, 1};
    std::vector<FamilyMemberStatusView> _memberStatusViews;
    Ref<RectTransform> _mainSectionContent;
    Ref<VerticalLayoutGroup> _mainSectionLayoutGroup;
    Ref<RectTransform> _viewport;
    ResultTextSet _ltr;
    ResultTextSet _rtl;
    Ref<UIText> _dayText;
    Ref<UIText> SummaryContentTextRTL;
    Ref<UIText> _apartmentClassText;
    float _delayBetweenLettersInSec = 0.06f;
    Ref<SoundObject> _typeMachineWriterSound;

private:
    static bool IsOn(const Toggle* toggle) { return toggle && toggle->isOn(); }
    static void TurnOff(Toggle* toggle);
    // Writes a number text into both sets: Latin digits left to right, native digits right to left.
    void SetBoth(Ref<UIText> ResultTextSet::*text, const std::string& value);
    void ShowBoth(Ref<GameObject> ResultTextSet::*section, bool shown);
    static void ResetToggle(Toggle* toggle, const OptionChanged& handler);
    void FillMainSection(const MainSectionViewModel& main);
    void FillExtraMoney(const MoneyDic* dic, bool has, std::vector<Ref<GameObject>> ResultTextSet::*sections,
                        std::vector<Ref<UIText>> ResultTextSet::*values,
                        std::vector<Ref<UIText>> ResultTextSet::*labels, const char* sign);
    void FillFamily(const MainSectionViewModel& main);
    void ShowGuide(int day, ShouldBeAliveMemberType aliveType);
    Color StatusColor(int status) const;

    Routine IEStretchRows();
    Routine IERefreshLayout();
    Routine IETypeText(std::string text);
    Routine IEGuideLoop(std::vector<Ref<Image>> images);
    Routine IEFade(std::vector<Ref<Image>> images, float first, float last);

    RunTime<bool> _isRtl;
    RunTime<bool> _tutorialFinished;
    RunTime<RoutineHandle> _typewriter;
    RunTime<RoutineHandle> _guide;
    RunTime<std::string> _typedText;
};

}  // namespace vk
