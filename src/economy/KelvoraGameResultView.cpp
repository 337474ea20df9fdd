/*
 * Runs the end-of-day screen of this story: it tests for an ending, shows the day's text, sells
 * resources and decides how the day closes. Init comes first and clears the state; unless an
 * ending fires, it picks one text and then reveals the store button. Purchases change parameters
 * in the shared side-effect controller, whose callbacks refresh the money text and the summed
 * totals. Continue leads through NextLevelClicked to a delayed check that ends in an ending, a war
 * or the normal sleep step. Days are counted from zero in the code and shown one higher.
 */
#include "economy/KelvoraGameResultView.h"

#include <fmt/format.h>

#include "contracts/IDecideSideEffectController.h"
#include "contracts/IDialogueBox.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/StringNumberConvertor.h"
#include "economy/EndDayWarView.h"
#include "economy/GameResultController.h"
#include "economy/ResourceAllocationStore.h"
#include "economy/TypewriterText.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "papers/IBaseCondition.h"
#include "story/TaskConditions.h"

namespace vk {

using View = KelvoraGameResultView;
using P = DecideSideEffectParameter;

VK_ENUM(KelvoraGameResultView::ShowResultMode, UseKey, GuidePlayerAboutParamsAndShowArabAndUSAValues,
        CheckWarningsParamsAndTellBreifParamsPrinciples, ShowUSAShipsRejectedCountAtEndofDay5,
        ShowRsAllocGuide);
VK_TYPE(View::ConditionalEndDayResultData, View::ConditionalEndDayResultData, Day, Condition, Mode,
        MainStoryName, DescriptionKey, ShowDescCharByChar, HasTopImage, TopSprite);
// The _checking flag, the story name and the count of today's allocated items are not listed here:
// they belong to the running day, and Init sets the first two afresh.
VK_TYPE(KelvoraGameResultView, Component, _endDayResultDatas, _rsAllocBtnObj, _continueBtnObj, _rsAllocObj,
        _warObj, _endDayWarView, _showContinueBtnDebugToolObj, _descriptionImage, _descriptionTM,
        _dayNumberTextRTL, _moneyValueTM, _gameResultController, _dayNumber, _storyEndedEvent, _INBCondition,
        _trueMoreThanCondition, _delayBetweenLettersInSec, _typeMachineWriterSound);
VK_METHODS(KelvoraGameResultView, NextLevelClicked, ShowContinueButton, ShowRSAllocButton,
           ShowContinueBtnDebugToolObjClicked, UpdateTextMoney);

namespace {
// An unset reference is skipped, so a panel may lack some of these objects without breaking the
// rest of Init.
void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.Get()) go->SetActive(on);
}
IDecideSideEffectController* Parameters() {
    return FindSceneService<IDecideSideEffectController>();
}
// Without the controller every parameter reads 0. That is below each limit in EndingFor, so a
// missing service cannot raise an ending there.
int ValueOf(P parameter) {
    IDecideSideEffectController* params = Parameters();
    return params ? params->GetValueof(parameter) : 0;
}
// With no localization system the key itself is returned, so the screen shows the key instead of
// an empty line.
std::string Text(MainStoryName scope, const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(scope, key) : key;
}
// The search resumes behind the inserted text, so a replacement that contains the marker is not
// expanded again. Nested calls do rescan the earlier result: the inner call fills "iii", then the
// outer one looks for "jjj" in the whole text, the inserted part included.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}
constexpr MainStoryName kSea = MainStoryName::StraitofKelvora;
}  // namespace

// A copy (a prefab instance) takes the designer data; the day's counters start afresh.

GameEndingType KelvoraGameResultView::EndingFor(int day, int arabia, int east, int west) {
    // Day 3 is the one shown as day 4. Its limits include 90 itself, while the general ones below
    // start at 91: west 90 with arabia 25 ends the story today, but west 90 with arabia 24 and
    // east 50 falls through all the tests and gives None.
    if (day == 3) {
        if (west >= 90 && arabia >= 25) return GameEndingType::Kelvora_USAColonizeIranAtDay4Ending;
        if (arabia >= 90) return GameEndingType::Kelvora_SoudiStartInternalWarInIranDay4Ending;
    }
    // The order decides when several blocs are above 90: west wins over east, and east over
    // arabia.
    if (west > 90) return GameEndingType::Kelvora_USAGreaterThan90AndColonizeIranEnding;
    if (east > 90) return GameEndingType::Kelvora_ChinaGreaterThan90AndColonizeIranEnding;
    if (arabia > 90) return GameEndingType::Kelvora_SoudiGreaterThan90AndColonizeIranEnding;
    return GameEndingType::None;
}

// Builds the text from its arguments alone, without reading any service, so it can be called with
// plain values. War lines come first, then domination lines, then the principles, which are always
// there.
std::string KelvoraGameResultView::WarningsAndPrinciples(
    int arabia, int west, int east, const std::string& nearWar, const std::string& nearDomination,
    const std::string& principles, const std::string& arabiaName, const std::string& westName,
    const std::string& eastName) {
    const std::pair<int, const std::string*> blocs[] = {
        {arabia, &arabiaName}, {west, &westName}, {east, &eastName}};
    std::string war;
    // Arabia or west opens this block, but once it is open all three blocs are listed. Arabia 35,
    // west 50 and east 30 give two lines, for arabia and then east.
    if (arabia <= 40 || west <= 40)
        for (const auto& [value, name] : blocs)
            if (value <= 40) {
                if (!war.empty()) war += "\n";
                war += Replace(Replace(nearWar, "iii", *name), "jjj", "40");
            }
    std::string domination;
    if (arabia >= 90 || west >= 90)
        for (const auto& [value, name] : blocs)
            if (value >= 90) domination += Replace(Replace(nearDomination, "iii", *name), "jjj", "90");
    std::string text;
    // An empty part adds no line break, so a day without warnings shows the principles alone.
    for (const std::string* part : {&war, &domination})
        if (!part->empty()) text += *part + "\n";
    return text + principles;
}

// Turns a day's entry into its final text: the mode selects the key and which markers are filled
// with current values. The values are read at the moment of the call, so pending changes must be
// committed before it, as Init does through CheckEndings.
std::string KelvoraGameResultView::GetEndDayResultDescription(const ConditionalEndDayResultData& data) const {
    switch (data.Mode) {
        case ShowResultMode::UseKey:
            return Text(data.MainStoryName, data.DescriptionKey);
        case ShowResultMode::GuidePlayerAboutParamsAndShowArabAndUSAValues:
            return Replace(Replace(Text(data.MainStoryName,
                                        "GameResult/Days2/TellArabAndUSAParamsValuesAndGiveWarnings"),
                                   "iii", std::to_string(ValueOf(P::ArabiaBlock))),
                           "jjj", std::to_string(ValueOf(P::WestBlock)));
        case ShowResultMode::CheckWarningsParamsAndTellBreifParamsPrinciples:
            return WarningsAndPrinciples(
                ValueOf(P::ArabiaBlock), ValueOf(P::WestBlock), ValueOf(P::EastBlock),
                Text(kSea, "GameResult/ThisCountryParamValueNearsToWar"),
                Text(kSea, "GameResult/ThisCountryParamValueNearsToDomination"),
                Text(data.MainStoryName, "GameResult/Days/Common/TellBreifParamsPrinciples"),
                Text(kSea, "countryName/SoudiArabia"), Text(kSea, "countryName/UnitedStates"),
                Text(kSea, "countryName/China"));
        case ShowResultMode::ShowUSAShipsRejectedCountAtEndofDay5: {
            int rejected = 0;
            if (TrueMoreThanCondition* count = _trueMoreThanCondition.Get())
                rejected = count->GetTrueTasksCount();
            else
                Log::Error(
                    "Day result: no count of the western ships turned back is wired; the text shows 0");
            return Replace(Text(data.MainStoryName, "GameResult/Day5/ShowUSAShipsRejectedCount"), "iii",
                           std::to_string(rejected));
        }
        case ShowResultMode::ShowRsAllocGuide:
            return Text(data.MainStoryName, "GameResult/RsAllocGuideDescription");
    }
    // Reached only by a mode value outside the cases above; the description is then empty.
    return {};
}

// The day test comes first, so the condition is evaluated on day index 5 alone, and a missing
// condition is logged on that day only.
bool KelvoraGameResultView::ItsEndofDay6AndINBConditionIsTrue() const {
    if (DayNumber() != 5) return false;
    IBaseCondition* condition = _INBCondition.Get();
    if (!condition) {
        Log::Error("Day result: the strike's condition is not set; no strike");
        return false;
    }
    return condition->IsTrue();
}

// The event goes out before the object is switched off. The screen closes even when no channel is
// set, so in that case only the log tells which ending was due.
void KelvoraGameResultView::RaiseEnding(GameEndingType ending) {
    if (StoryEndedEvent* channel = _storyEndedEvent.Get())
        channel->Raise(&gameObject(), StoryEndedEventData{ending, 0});
    else
        Log::Error("Day result: no story-ended channel for the ending {}", static_cast<int>(ending));
    gameObject().SetActive(false);
}

// Changes still pending are committed first, because the limits must be tested on the settled
// values. True means the ending has been raised and this object is inactive, so the caller must
// stop there.
bool KelvoraGameResultView::CheckEndings() {
    if (IDecideSideEffectController* params = Parameters()) params->CommitPendingChanges();
    const GameEndingType ending =
        EndingFor(DayNumber(), ValueOf(P::ArabiaBlock), ValueOf(P::EastBlock), ValueOf(P::WestBlock));
    if (ending == GameEndingType::None) return false;
    RaiseEnding(ending);
    return true;
}

void KelvoraGameResultView::Init() {
    _mainStoryName = RunningMode::Current().StoryName;
    // The war and sleep paths leave this flag set. Without the reset, the continue button would do
    // nothing on the next day.
    _checking = false;
    SetActive(_rsAllocObj, true);
    SetActive(_warObj, true);
    // Both buttons start hidden. The store button comes back once the text is through, and the
    // continue button waits for ShowContinueButton.
    SetActive(_rsAllocBtnObj, false);
    SetActive(_continueBtnObj, false);
    const GameConfig* config = GameConfig::GetInstance();
    SetActive(_showContinueBtnDebugToolObj, config && config->IsTestMode);
    // The war object was just activated, so its view is hidden separately until StartWar shows it.
    if (EndDayWarView* war = _endDayWarView.Get()) war->Hide();

    if (UIText* day = _dayNumberTextRTL.Get()) {
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        const std::string caption =
            texts ? texts->GetTextByKey(MainStoryName::Casual, "result_section/day") : "";
        const std::string number = std::to_string(DayNumber() + 1);
        const bool russian = texts && texts->CurrentLanguageType() == LanguageType::Russian;
        // Russian puts the number before the caption and keeps its Latin digits; the other
        // languages put the caption first and convert the digits. Day index 3 gives "4" plus the
        // caption in Russian.
        day->text =
            russian ? fmt::format("{}{}", number, caption)
                    : StringNumberConvertor::ConvertToNativeLanguage(fmt::format("{}{}", caption, number));
    }
    // The object is already inactive here, so no text, typewriter or store button may be started
    // after an ending.
    if (CheckEndings()) return;

    std::vector<const ConditionalEndDayResultData*> today;
    for (const ConditionalEndDayResultData& data : _endDayResultDatas)
        if (data.Day == DayNumber()) today.push_back(&data);
    Log::Info("todayDatas.Count: {}", today.size());
    bool shown = false;
    // The first entry whose condition holds wins, so the order of the designer's list is a
    // priority. An entry without a condition is logged and passed over, and the later ones still
    // get their turn.
    for (const ConditionalEndDayResultData* data : today) {
        IBaseCondition* condition = data->Condition.Get();
        if (!condition) {
            Log::Error("Day result: a text of day {} has no condition; it is not shown", data->Day + 1);
            continue;
        }
        if (!condition->IsTrue()) continue;
        if (Image* picture = _descriptionImage.Get()) {
            // The sprite is cleared as well as hidden, so a picture from an earlier day does not
            // linger.
            picture->sprite = data->HasTopImage ? data->TopSprite : std::string();
            picture->gameObject().SetActive(data->HasTopImage);
        }
        // With a picture on top the text sits 120 units lower, at -429 instead of -309; its
        // horizontal position is kept.
        if (UIText* label = _descriptionTM.Get())
            if (auto* rect = label->gameObject().GetComponent<RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, data->HasTopImage ? -429.f : -309.f});
        const std::string text = GetEndDayResultDescription(*data);
        // The callback may run after this view is gone, so it holds a Ref and tests it instead of
        // capturing the bare pointer.
        Ref<View> self(this);
        if (data->ShowDescCharByChar) {
            // The store button is left to the typewriter's callback, so the player gets to read
            // the text first; the plain branch below shows it at once.
            StartRoutine(TypeTextLetterByLetter(_descriptionTM, text, _delayBetweenLettersInSec,
                                                _typeMachineWriterSound, [self] {
                                                    if (View* v = self.Get()) v->ShowRSAllocButton();
                                                }));
        } else {
            if (UIText* label = _descriptionTM.Get()) label->text = text;
            ShowRSAllocButton();
        }
        shown = true;
        break;
    }
    // With no candidate that holds, the store is still the way on; it shows no text.
    if (!shown) {
        if (UIText* label = _descriptionTM.Get()) label->text.clear();
        ShowRSAllocButton();
    }
    UpdateTextMoney();
}

void KelvoraGameResultView::ShowContinueButton() {
    SetActive(_continueBtnObj, true);
}

void KelvoraGameResultView::ShowRSAllocButton() {
    SetActive(_rsAllocBtnObj, true);
}

void KelvoraGameResultView::ShowContinueBtnDebugToolObjClicked() {
    ShowRSAllocButton();
}

// Both Init and the money callback of a purchase come through here, so the number shown is read
// from the controller and not tracked separately.
void KelvoraGameResultView::UpdateTextMoney() {
    if (UIText* money = _moneyValueTM.Get())
        money->text = StringNumberConvertor::ConvertToNativeLanguage(std::to_string(ValueOf(P::IranMoney)));
}

// The price must be strictly below the money: with 50 left, an item for 50 is refused and one for
// 49 is allowed. RsAllocItemClicked applies the same limit, so the two must be changed together.
bool KelvoraGameResultView::hasEnoughMoneyFor(const ResourceAlocStoreItemData& item) const {
    return item.Price < ValueOf(P::IranMoney);
}

void KelvoraGameResultView::PopupNotEnoughMoney() {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::NotEnoughMoneyToAllocResource,
                  {ButtonData(IDialogueBox::CommonText::OkKey, nullptr)});
}

// Buys an item or gives it back, with the same amounts in opposite directions. The money test
// applies to buying only, so giving back is never refused for lack of money.
void KelvoraGameResultView::RsAllocItemClicked(const ResourceAlocStoreItemData& item, bool allocItem) {
    IDecideSideEffectController* params = Parameters();
    if (!params) return;
    if (allocItem && item.Price >= params->GetValueof(P::IranMoney)) {
        PopupNotEnoughMoney();
        return;
    }
    Ref<View> self(this);
    const auto money = [self] {
        if (View* v = self.Get()) v->UpdateTextMoney();
    };
    const auto totals = [self] {
        if (View* v = self.Get()) v->UpdateMainCatParams();
    };
    // For a price of 30 and an effect of 5, buying changes money by -30 and the parameter by +5;
    // giving back changes them by +30 and -5.
    const int sign = allocItem ? 1 : -1;
    params->AddValueToParameterImmediatelyWithoutAnim(-sign * item.Price, P::IranMoney, money);
    // The effects go through the call that takes the totals callback, since a changed part makes
    // the sums in UpdateMainCatParams out of date.
    for (const DecideSideEffectData& effect : item.SideEffects)
        params->AddValueToParameter(sign * effect.EffectValue, effect.Parameter, totals);
}

// People and military are derived values: each is overwritten with the sum of its parts, so a
// change made directly to a total is lost at the next call. Food 20, power 15, fuel 10 and health
// 25 make people 70.
void KelvoraGameResultView::UpdateMainCatParams() {
    IDecideSideEffectController* params = Parameters();
    if (!params) return;
    Log::Info("UpdateMainCatParams");
    const int food = params->GetValueof(P::IranPeopleFood);
    const int power = params->GetValueof(P::IranPeoplePower);
    const int fuel = params->GetValueof(P::IranPeopleFuel);
    const int health = params->GetValueof(P::IranPeopleHealth);
    params->SetValueToParameterImmediatelyWithoutAnim(food + power + fuel + health, P::IranPeople, nullptr);
    Log::Info("sum: {}, foodValue {}, powerValue {}, fuelValue {}, healthValue {}",
              food + power + fuel + health, food, power, fuel, health);
    const int defence = params->GetValueof(P::IranMilitaryDeffence);
    const int offence = params->GetValueof(P::IranMilitaryOffence);
    params->SetValueToParameterImmediatelyWithoutAnim(defence + offence, P::IranMilitary, nullptr);
    Log::Info("sum2: {}, defenceValue {}, offenceValue {}", defence + offence, defence, offence);
}

void KelvoraGameResultView::NextLevelClicked() {
    if (_checking) return;  // a second continue while the first is on its way starts nothing more
    // With something allocated today no question is needed. Without a dialogue service the check
    // starts directly, so the day can still be closed.
    if (_todayAllocatedItemsCount > 0) return StartWarningCheck();
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) return StartWarningCheck();
    Ref<View> self(this);
    // No leaves the flag untouched, so the player can go on allocating and press continue again.
    box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::ContinueWithoutAnyAllocResourcesWarning,
              {ButtonData(IDialogueBox::CommonText::NoKey, nullptr),
               ButtonData(IDialogueBox::CommonText::YesKey, [self] {
                   // The flag is not set while the question is open, so a second box could be
                   // raised. Testing it again here keeps two Yes answers from starting two checks.
                   if (View* v = self.Get(); v && !v->_checking) v->StartWarningCheck();
               })});
}

// The flag is set before the routine starts, because the routine waits first and clicks during
// that wait must already be ignored.
void KelvoraGameResultView::StartWarningCheck() {
    _checking = true;
    StartRoutine(IEWarningCheck());
}

// Decides how the day closes, in a fixed order: people in need, then the wars of set days, then a
// weak bloc, then sleep. Paths that return the player to the screen clear the flag; those that
// leave it keep the flag set until the next Init.
Routine KelvoraGameResultView::IEWarningCheck() {
    co_await WaitSeconds(0.25f);
    IDecideSideEffectController* params = Parameters();
    if (!params) {
        _checking = false;
        co_return;
    }
    // The values as they will be saved: bars still moving are settled first.
    params->CommitPendingChanges();
    // The sums are rebuilt from the committed parts, so the totals match what the tests below
    // read.
    UpdateMainCatParams();
    bool starving = false;
    // Each need has its own threshold, and one below it is enough; a value equal to its threshold
    // passes.
    for (P need : {P::IranPeopleFood, P::IranPeoplePower, P::IranPeopleFuel, P::IranPeopleHealth})
        if (params->GetValueof(need) < params->GetWarningThresholdValueof(need)) starving = true;
    if (starving) {
        Ref<View> self(this);
        if (IDialogueBox* box = FindSceneService<IDialogueBox>()) {
            box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::PeopleParamUnderThresholdWarning,
                      {ButtonData(IDialogueBox::CommonText::NoKey,
                                  [self] {
                                      if (View* v = self.Get()) v->_checking = false;
                                  }),
                       ButtonData(IDialogueBox::CommonText::YesKey, [self] {
                           // Accepting the warning ends the story through RaiseEnding, so the flag
                           // needs no reset on this path.
                           if (View* v = self.Get())
                               v->RaiseEnding(GameEndingType::Kelvora_LowPeopleParamValueEnding);
                       })});
        } else {
            _checking = false;
        }
        // The answer arrives through the box, so the routine must stop here; otherwise a war or
        // the sleep step would start while the question is still open.
        co_return;
    }
    const int day = DayNumber();
    // On day indexes 3 and 7, shown as 4 and 8, the war comes whatever the blocs' values are, and
    // the weak-bloc test is skipped.
    if (day == 3) {
        StartWar("countryName/SoudiArabia", static_cast<int>(EndDayWarView::BattleType::Day4Arab));
    } else if (day == 7) {
        StartWar("countryName/UnitedStates", static_cast<int>(EndDayWarView::BattleType::Day8USA));
    } else {
        // The order is the priority, and at most one quick war is started: west 24 with east 10
        // gives a war with the west only. A bloc at exactly 25 starts none.
        const std::pair<P, const char*> blocs[] = {{P::WestBlock, "countryName/UnitedStates"},
                                                   {P::EastBlock, "countryName/China"},
                                                   {P::ArabiaBlock, "countryName/SoudiArabia"}};
        for (const auto& [bloc, key] : blocs)
            if (params->GetValueof(bloc) < 25) {
                StartWar(key, static_cast<int>(EndDayWarView::BattleType::Quick));
                // Leaving here keeps the sleep step from running on top of the war.
                co_return;
            }
        if (GameResultController* result = _gameResultController.Get()) result->OnSleepButtonClicked();
    }
}

// Starts the war view for one country. The key is looked up in this story's own texts, and the
// battle type arrives as an int that must hold a BattleType value, since it is cast back
// unchecked.
void KelvoraGameResultView::StartWar(const std::string& countryKey, int battleType) {
    EndDayWarView* war = _endDayWarView.Get();
    if (!war) {
        Log::Error("Day result: no war view; the day ends without the war");
        // Without a war view the day closes by the same step as a peaceful one, so the player is
        // not left on a screen whose continue button is blocked by the flag.
        if (GameResultController* result = _gameResultController.Get()) result->OnSleepButtonClicked();
        return;
    }
    war->Show();
    war->Init(Text(kSea, countryKey), static_cast<EndDayWarView::BattleType>(battleType));
}

}  // namespace vk
