/*
 * Settles a finished day and shows its result page, then carries the player through the night to
 * the next scene. Enabling the component starts a routine that ends in OpenSection, which runs the
 * day's events, checks for an early story ending and calls Show to work out the money. The option
 * handlers then keep _totalMoney in step with what the player buys or returns, and the sleep
 * button leads through warnings to Sleep. Sleep applies the family rules, raises an ending or
 * stores the money, saves, and hands over to the coin reward and the scene change. Day numbers
 * count from 0 here, and reports add 1.
 */
#include "economy/GameResultController.h"

#include <fmt/format.h>

#include "booth/MyGameManager.h"
#include "contracts/IAdManager.h"
#include "contracts/IDialogueBox.h"
#include "contracts/ISectionManager.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/LocalizationSystem.h"
#include "core/PersistentData.h"
#include "core/PersistentMusicManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "economy/BoothSkinChooser.h"
#include "economy/PlayerInventory.h"
#include "economy/SummaryContent.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace vk {
namespace {

// The same amount feeds the coin animation and the payment, so what flies and what is paid stay
// equal. It is also paid when no animation runs.
constexpr int kDayFinishedCoins = 50;
// The key is looked up in the wallet before the coins fly and used again to pay, so both steps
// speak of one catalogue entry.
constexpr const char* kDayFinishedReward = "day_finished";
// Shown when a move into a better apartment and the return to the first one are both asked for.
constexpr const char* kOneApartmentMoveKey = "UI/dialogue_box/one_apartment_move_at_a_time";

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// An empty reference is passed over, so callers can switch objects that a scene leaves unset
// without testing them first.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* o = go.Get()) o->SetActive(active);
}

// Without a configuration the game counts as not under test, so reports are sent.
bool IsTestMode() {
    GameConfig* config = GameConfig::GetInstance();
    return config && config->IsTestMode;
}

// The body scope comes first in this parameter list, while ShowAlert takes the title scope first;
// keep the order in mind when adding a call. The migration alert, for instance, passes the story
// for the body and Common for the title.
void Alert(const char* bodyKey, MainStoryName bodyScope = MainStoryName::Casual,
           MainStoryName titleScope = MainStoryName::Casual) {
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert(IDialogueBox::Title::AlertKey, bodyKey, {}, titleScope, bodyScope);
    else
        Log::Warning("Result: no dialogue box for the alert '{}'", bodyKey);
}

}  // namespace

// The reference set on the component wins; the global instance is only a fallback. The result can
// still be null, and the callers test it.
MyGameManager* GameResultController::GameManager() const {
    return _myGameManager ? _myGameManager.Get() : MyGameManager::GetInstance();
}

DataController* GameResultController::Saver() const {
    return _dataController ? _dataController.Get() : DataController::GetInstance();
}

// The section's screens wake after their parent: the opening waits until the screen is active and can run
// its routines.
void GameResultController::OnEnable() {
    // OnDisable clears _opened, so a page that is switched on again goes through the whole opening
    // once more.
    _opening = StartRoutine(IEOpenSection());
}

// The view is captured as a Ref and tested again inside the wait: if it is destroyed meanwhile,
// the wait ends instead of hanging. With no view at all the section opens at once, and Show logs
// the lack.
Routine GameResultController::IEOpenSection() {
    Ref<GameResultView> view = _resultView;
    if (view && !view->gameObject().activeInHierarchy())
        co_await WaitUntil([view] { return !view || view->gameObject().activeInHierarchy(); });
    OpenSection();
}

void GameResultController::OnDisable() {
    _opened = false;
    // The pulse loops without end, so it has to be stopped here; otherwise it would go on driving
    // the button's scale while the page is off.
    _doubleSalaryPulse.Kill(false);
}

// Day index 9 is the tenth day. Casual play and a player's own story under test never offer the
// choice, even on that index.
bool GameResultController::FinalChooseIsActive() const {
    return IsVirusStory() && !_isCasualMode && !_isTestingYourStory && DayNumber() == 9;
}

// The order matters: the mode is read first because the later steps branch on it, the day's events
// run before Show because Show adds up the money they record, and the early ending is tested
// before anything of the result appears.
void GameResultController::OpenSection() {
    RunningMode running = RunningMode::Current();
    _mainStoryName = running.StoryName;
    _isCasualMode = running.IsCasual;
    _isTestingYourStory = running.IsPlayerStoryUnderTest();
    _playerAssetManager = PlayerAssetManager::GetInstance();
    // These flags belong to one opening. Left over from an earlier day, _sleeping would block the
    // night and _showingReported would suppress the day's figures.
    _sleeping = false;
    _showingReported = false;
    _hasEndStory = false;
    _opened = true;

    // The running story's panel; a story without one shows none.
    MainStoryName panelStory = _isCasualMode ? MainStoryName::Casual : _mainStoryName;
    const StoryResultPanel* shown = nullptr;
    // The first panel of the story is only remembered here and switched on after the loop.
    // Switching it on inside the loop would let a later entry that shares the same object turn it
    // off again.
    for (const StoryResultPanel& p : _storyResultPanels) {
        SetActive(p.ResultPanelObj, false);
        if (!shown && p.MainStoryName == panelStory) shown = &p;
    }
    if (shown && shown->ResultPanelObj) {
        shown->ResultPanelObj->SetActive(true);
        if (auto* view = shown->ResultPanelObj->GetComponent<vk::ResultView>()) view->Init();
    }
    if (IsSeaBorderStory()) return;  // that story's own view leads the rest

    RunEndOfDayEvents();

    SetActive(_LTRdoubleSalaryBtn, false);
    SetActive(_RTLDoubleSalaryBtn, false);
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a localization system the left-to-right button is used. Both buttons were hidden
    // just before, so at most the chosen one can show.
    bool rtl = texts && texts->GetCurrentLanguage().IsRtlLanguage;
    _doubleSalaryBtn = rtl ? _RTLDoubleSalaryBtn : _LTRdoubleSalaryBtn;

    if (_isCasualMode) {
        _shouldBeAliveMemberType = _shouldBeAliveMemberType_Casual.AliveType;
        SetActive(_sleepButton, false);
        // In casual mode the sleep button stays hidden at first and comes back through the
        // routine; in story mode it is there at once.
        StartRoutine(IEShowSleepButtonLater());
        GameConfig* config = GameConfig::GetInstance();
        if (config && config->IsAdSupportedBuild && config->ShowGDPRAndAdMobeAds && _doubleSalaryBtn) {
            _doubleSalaryBtn->SetActive(true);
            Transform& t = _doubleSalaryBtn->transform();
            // The old pulse is ended before a new one starts, so two tweens never work on the same
            // scale. Only x and y shrink to 0.75; z keeps its present value.
            _doubleSalaryPulse.Kill(false);
            _doubleSalaryPulse = Tweens::Scale(t, Vector3{0.75f, 0.75f, t.localScale().z}, 0.7f)
                                     .SetEase(Ease::Linear)
                                     .SetLoops(-1, LoopType::Yoyo);
        }
    } else {
        // The mildest rule is set before the search, so a story without an entry goes on with it
        // after the error is logged. If a story has two entries, the first one counts.
        _shouldBeAliveMemberType = ShouldBeAliveMemberType::AtLeastOneMember;
        bool found = false;
        for (const StoryShouldBeAliveMemberType& rule : _storyShouldBeAliveMemberTypes)
            if (rule.MainStoryName == _mainStoryName) {
                _shouldBeAliveMemberType = rule.AliveType;
                found = true;
                break;
            }
        if (!found)
            Log::Error("Result: no alive rule for the story {}; one living member is enough",
                       MainStoryNameText(_mainStoryName));
        SetActive(_sleepButton, true);
        SetActive(_doubleSalaryBtn, false);
    }

    // This comes after RunEndOfDayEvents, so the ending conditions see whatever those events
    // changed. When an ending is raised, Show is not called and no totals are worked out for the
    // day.
    _hasEndStory = IsVirusStory() && TryRaiseEarlyEnding();
    Log::Info("hasEndStory: {}", TrueFalse(_hasEndStory));
    if (_hasEndStory) {
        // The end of the story takes over: no result, no result music, no advertisement on top of it.
        SetActive(_resultCanvas, false);
        return;
    }
    Show(false);
    if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
        music->FadeIn(PersistentMusic::ResultPage, 2);
    if (IAdManager* ads = FindSceneService<IAdManager>())
        ads->TryToShowCrossPromotionAd(AdType::AfterDay_First, DayNumber());
}

// Empties the two tables of extra money, lets the day's events fill them again, and then notes
// whether they hold something. Clearing has to come first, or sums from an earlier day would be
// charged again.
void GameResultController::RunEndOfDayEvents() {
    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    if (events) {
        events->ClearExtraRemovedMoneyDic();
        events->ClearExtraAddedMoneyDic();
    } else {
        Log::Error("Result: no end-of-day events in the scene");
    }
    const std::vector<EndOfDayEventData>* list = nullptr;
    // A player's story under test takes precedence over casual mode, and both over the main
    // stories. A main story without an entry leaves the list null and so has no events.
    if (_isTestingYourStory) {
        list = &_endOfDayEvents_YS;
    } else if (_isCasualMode) {
        list = &_endOfDayEvents_Casual;
    } else {
        for (const StoryEndOfDayEvent& story : _storyEndOfDayEvents)
            if (story.MainStoryName == _mainStoryName) {
                list = &story.EndOfDayEvents;
                break;
            }
    }
    const int day = DayNumber();
    if (list)
        for (const EndOfDayEventData& e : *list) {
            if (e.Day != day) continue;
            IBaseCondition* condition = e.Condition.Get();
            if (!condition) {
                Log::Error("Result: an end-of-day event of day {} has no condition and is left out", day);
                continue;
            }
            // Each condition is tested after the events of the earlier entries have run, so an
            // event can decide whether a later one happens. The order of the designer's list is
            // therefore part of the rules.
            if (condition->IsTrue()) e.Event.Invoke();
        }
    // These point into the tables of EndOfDayEvents and are no copies, so they hold only as long
    // as that object lives. The two flags, by contrast, are fixed here and are not refreshed when
    // Show runs a second time.
    _extraRemovedMoneyDic = events ? &events->ExtraRemovedMoneyDic : nullptr;
    _extraAddedMoneyDic = events ? &events->ExtraAddedMoneyDic : nullptr;
    _hasExtraRemovedMoneys = events && !events->ExtraRemovedMoneyDic.Empty();
    _hasExtraAddedMoneys = events && !events->ExtraAddedMoneyDic.Empty();
}

// Returns true when an ending was due, which tells OpenSection to leave out the result page.
bool GameResultController::TryRaiseEarlyEnding() {
    // A condition left unset counts as not met, so the ending that needs it cannot happen.
    auto holds = [](const AssetRef<IBaseCondition>& c) { return c && c->IsTrue(); };
    struct Row {
        bool due;
        GameEndingType ending;
        const char* name;
    };
    const int day = DayNumber();
    // The whole table is worked out before the search, but the day test stands first in each row,
    // so a condition is asked only on its own day. On day 9 two rows can be due; the one listed
    // first wins, so the order of the rows is a priority.
    const Row rows[] = {
        {day == 3 && holds(_isFirstScientistApprovedCond) && holds(_isSecondScientistApprovedCond),
         GameEndingType::ApprovedTwoScientists, "ApprovedTwoScientists"},
        {day == 6 && holds(_isRejectedOrisFarosCond), GameEndingType::RejectedOrisFaros, "RejectedOrisFaros"},
        {day == 9 && holds(_isBothWantedlist2PersonsApprovedCond),
         GameEndingType::BothWantedlist2PersonsApproved, "BothWantedlist2PersonsApproved"},
        {day == 9 && holds(_isBothWhitelist2PersonsRejectedCond),
         GameEndingType::BothWhitelist2PersonsRejected, "BothWhitelist2PersonsRejected"},
    };
    // One story has one ending: the first that is due is raised, once.
    for (const Row& row : rows)
        if (row.due) {
            Log::Info("GameEndingType.{}", row.name);
            RaiseStoryEnded(row.ending, 0);
            return true;
        }
    return false;
}

// Callers choose the delay: an early ending passes 0 because the result page is not shown, while
// endings after the night pass 2.
void GameResultController::RaiseStoryEnded(GameEndingType ending, float delay) {
    StoryEndedEvent* channel = _storyEndedEvent.Get();
    if (!channel) {
        Log::Error("Result: no story-ended channel for the ending {}", static_cast<int>(ending));
        return;
    }
    channel->Raise(&gameObject(), StoryEndedEventData{ending, delay});
}

Routine GameResultController::IEShowSleepButtonLater() {
    co_await WaitSeconds(4);
    // The night may have begun during the wait. Without this test the button would come back after
    // Sleep had hidden it.
    if (!_sleeping) SetActive(_sleepButton, true);
}

// Works out the whole day afresh from the player's assets and fills the page. It runs once on
// opening and again for a doubled salary; since it starts from the savings and not from the
// running total, options bought before are undone and not charged twice.
void GameResultController::Show(bool withDoubleSalary) {
    SetActive(_resultCanvas, true);
    _movedToNewApartment = false;
    _movedToFirstApartment = false;
    GameResultView* view = _resultView.Get();
    if (view) {
        // The accepted flags are cleared before the total is computed and the migration prices may
        // rise. An off notice that arrives later then finds nothing accepted and refunds nothing,
        // so the new total stays right.
        view->FoodOptionToggleIsOn = view->HeatOptionToggleIsOn = view->MedicineOptionToggleIsOn = false;
        view->NewApartmentSuggestionToggleIsOn = view->BackToFirstApartmentToggleIsOn = false;
        view->TQFinalChooseYourselfToggleIsOn = view->TQFinalChooseYourWifeToggleIsOn = false;
    }
    PlayerAssetManager* assets =
        _playerAssetManager ? _playerAssetManager : PlayerAssetManager::GetInstance();
    if (!assets) {
        Log::Error("Result: no player assets; the day cannot be settled");
        return;
    }
    _playerAssetManager = assets;
    const int d = DayNumber();
    const int c = assets->ApartmentClassId();
    // A day outside the list reads as 0, so a short or empty record shows no count instead of
    // reading past its end.
    auto at = [d](const std::vector<int>& list) {
        return d >= 0 && d < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(d)] : 0;
    };
    const int correct = at(assets->CorrectVerificationCount());
    const int arrests = at(assets->ArrestCountList());
    const int savings = assets->SavingMoney();
    int salary = assets->GetSalary(d);
    const int wrong = assets->GetWrongVerificationCount(d);
    const int penalty = assets->GetPenaltyValue(d);

    const ApartmentCollection* apartments = assets->ApartmentCollection();
    if (!apartments) Log::Error("Result: the mode has no apartments; no rent is charged");
    _apartment = apartments ? apartments->GetApartmentByClassId(c) : nullptr;
    if (apartments && !_apartment) Log::Error("Result: no apartment of class {}", c);
    // Without apartments a zero cost record stands in, so the sums below still work and nothing is
    // charged for the home.
    _apartmentCost = apartments ? apartments->GetApartmentCost(c, d) : ApartmentCost{d, 0, 0};
    const int rent = _apartmentCost.Rent;
    const int removed = _hasExtraRemovedMoneys && _extraRemovedMoneyDic ? _extraRemovedMoneyDic->Sum() : 0;
    const int added = _hasExtraAddedMoneys && _extraAddedMoneyDic ? _extraAddedMoneyDic->Sum() : 0;
    const CostOfLivingList* costs = assets->CostOfLivingList();
    if (!costs) Log::Error("Result: the mode has no costs of living");
    _costOfLiving = costs ? costs->GetCostOfLiving(d) : CostOfLiving{};
    // Only the salary is doubled; the penalty, rent and gifts stay as they are. It is read anew
    // from the assets on each call, so a second doubled showing gives the same figure and not four
    // times the salary.
    if (withDoubleSalary) salary *= 2;
    // With savings of 100, a salary of 60, rent of 30, a penalty of 10 and nothing else, income is
    // 20 and the total 120; with the salary doubled it is 180. The total may fall below zero,
    // which Sleep turns into an ending.
    const int income = salary + assets->Bribes() + assets->Gift() + assets->ShooterBonus() + added +
                       assets->RewardMoney() - removed - rent - penalty;
    _totalMoney = savings + income;

    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq = false;
    if (FinalChooseIsActive() && events &&
        _totalMoney >= events->YourselfMigrationCost + events->YourWifeMigrationCost) {
        // Both together always cost more than the total: the player can send only one of the two.
        _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq = true;
        // The 10 outweighs what the integer division drops. With a total of 500 and prices of 200
        // each, the surplus is 100 and the raise 55, so the prices become 255 each and 510
        // together. With an odd surplus the sum still ends 9 above the total.
        int raise = (_totalMoney - events->YourselfMigrationCost - events->YourWifeMigrationCost + 10) / 2;
        // The raised prices are written back to the shared EndOfDayEvents, where the option
        // handlers and the sleep check read them. A second showing therefore starts from them and
        // raises again only if the doubled salary covers both.
        events->YourselfMigrationCost += raise;
        events->YourWifeMigrationCost += raise;
    }

    const bool suggestNew = apartments && apartments->CanSuggestNewApartment(c, d, _totalMoney);
    // A lower class id is the next apartment up, so the offer is one step from the present class.
    // If there is none, its price counts as 0.
    _newApartment = apartments ? apartments->GetApartmentByClassId(c - 1) : nullptr;
    const bool suggestBack = apartments && apartments->CanBackToFirstApartment(c, _totalMoney);
    const int newPrice = _newApartment ? _newApartment->Price : 0;
    std::vector<FamilyMemberStatus> statuses = assets->FamilyState().GetFamilyMembersStatus();

    MainSectionViewModel main;
    main.SumValue = _totalMoney;
    main.Savings = savings;
    main.RewardMoney = assets->RewardMoney();
    main.Bribes = assets->Bribes();
    main.Gift = assets->Gift();
    main.ShooterBonus = assets->ShooterBonus();
    main.CorrectVerificationCount = correct;
    main.ArrestCount = arrests;
    main.SalaryValue = salary;
    main.WrongVerificationCount = wrong;
    main.PenaltyValue = penalty;
    main.DayNumber = d;
    main.ApartmentCost = _apartmentCost;
    main.CostOfLiving = _costOfLiving;
    main.HasExtraRemovedMoneys = _hasExtraRemovedMoneys;
    main.ExtraRemovedMoneyDic = _extraRemovedMoneyDic;
    main.HasExtraAddedMoneys = _hasExtraAddedMoneys;
    main.ExtraAddedMoneyDic = _extraAddedMoneyDic;
    main.MemberStatusList = statuses;
    // The view keeps these handlers, and they may be called after this component is gone. The Ref
    // lets them notice that and do nothing, which a captured this could not.
    Ref<GameResultController> self(this);
    auto handler = [self](void (GameResultController::*method)(bool)) {
        return [self, method](bool on) {
            if (self) (self.Get()->*method)(on);
        };
    };
    main.OnFoodOptionChanged = handler(&GameResultController::OnFoodOptionChanged);
    main.OnHeatOptionChanged = handler(&GameResultController::OnHeatOptionChanged);
    main.OnMedicineOptionChanged = handler(&GameResultController::OnMedicineOptionChanged);

    ApartmentSectionViewModel apartment;
    apartment.SumValue = _totalMoney;
    apartment.ClassId = _apartment ? _apartment->ClassId : c;
    apartment.InitialClassId = apartments ? apartments->GetInitialClassId() : c;
    apartment.NewApartmentPrice = newPrice;
    apartment.ApartmentRefundValue = _apartment ? _apartment->RefundValue : 0;
    apartment.SuggestNewApartment = suggestNew;
    apartment.SuggestBackToFirstApartment = suggestBack;
    apartment.OnNewApartmentSuggestionOptionChanged =
        handler(&GameResultController::OnNewApartmentSuggestionOptionChanged);
    apartment.OnBackToFirstApartmentOptionChanged =
        handler(&GameResultController::OnBackToFirstApartmentOptionChanged);

    TQFinalChooseSectionViewModel finalChoose;
    finalChoose.SumValue = _totalMoney;
    finalChoose.TQChooseYourselfPrice = events ? events->YourselfMigrationCost : 0;
    finalChoose.TQChooseYourWifePrice = events ? events->YourWifeMigrationCost : 0;
    finalChoose.IsActive = FinalChooseIsActive();
    finalChoose.OnTQFinalChooseYourselfOptionChanged =
        handler(&GameResultController::OnTQFinalChooseYourselfOptionChanged);
    finalChoose.OnTQFinalChooseYourWifeOptionChanged =
        handler(&GameResultController::OnTQFinalChooseYourWifeOptionChanged);

    std::string summary;
    if (SummaryContent* content = SummaryContent::GetInstance())
        summary = content->GetContent(d, main, GameManager(), apartments, c, _totalMoney,
                                      _playerHasyMoneyMoreThanTwoPersonsForMigrateAtDay10_tq);
    if (view)
        view->Initialize(summary, main, apartment, finalChoose, _shouldBeAliveMemberType);
    else
        Log::Error("Result: no result view to show the day on");

    // Members abroad are counted as alive, because only IsDead is looked at.
    int alive = 0;
    for (const FamilyMemberStatus& s : statuses) alive += s.IsDead ? 0 : 1;
    // The double-salary showing is the same day: its figures are reported once.
    if (!IsTestMode() && !_showingReported)
        ReportShowing(correct, wrong, savings, salary, penalty, removed, added,
                      (_apartment ? _apartment->ClassId : c) + 1, alive);
    // Set even when test mode keeps the report back, so a later showing on the same day never
    // sends one.
    _showingReported = true;
}

// Show must have set _playerAssetManager before this is called, since it is used without a test.
// The day is made to count from 1: day index 2 in casual mode gives names such as
// Casual_day3_bribe.
void GameResultController::ReportShowing(int correct, int wrong, int savings, int salary, int penalty,
                                         int removed, int added, int apartmentClass, int aliveMembers) {
    IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>();
    if (!analytics) return;
    RunningMode running = RunningMode::Current();
    std::string story = running.IsCasual ? "Casual" : std::string(MainStoryNameText(_mainStoryName));
    const int day = DayNumber() + 1;
    const PlayerAssetManager& a = *_playerAssetManager;
    const std::pair<const char*, int> figures[] = {
        {"correct_verification", correct},   {"wrong_verification", wrong},
        {"saving_money", savings},           {"salaryValue", salary},
        {"penaltyValue", penalty},           {"bribe", a.Bribes()},
        {"reward_money", a.RewardMoney()},   {"gift", a.Gift()},
        {"sumExtraRemovedMoneys", removed},  {"sumExtraAddedMoneys", added},
        {"shooter_bonus", a.ShooterBonus()}, {"apartment_class", apartmentClass},
        {"alive_member", aliveMembers},
    };
    for (const auto& [name, value] : figures)
        analytics->DesignAnalyticsLogDesignEvent(fmt::format("{}_day{}_{}", story, day, name),
                                                 static_cast<float>(value));
}

// The running total is the truth and the text follows it, so the sum stays right even without a
// view.
void GameResultController::ChangeSumValue(int value) {
    _totalMoney += value;
    if (GameResultView* view = _resultView.Get()) view->SetSumValueText(_totalMoney);
}

// Shared by the paid options. The accepted flag records whether the cost has really been taken, so
// only a paid option is refunded. With 80 and a cost of 50, switching on leaves 30 and switching
// off restores 80; money equal to the cost is enough.
void GameResultController::OnPaidOptionChanged(bool on, int cost, bool& accepted, Toggle* toggle) {
    if (on) {
        if (_totalMoney < cost) {
            // The flag has to be down before the toggle is set back, because SetIsOn calls the
            // handler again. With 30 and a cost of 50 that inner call then refunds nothing, and
            // the total stays 30.
            accepted = false;
            if (toggle) toggle->SetIsOn(false);  // its notification finds nothing accepted
            Alert(IDialogueBox::Message::ThereIsNotEnoughMoney);
            return;
        }
        accepted = true;
        ChangeSumValue(-cost);
        return;
    }
    if (accepted) {
        accepted = false;
        ChangeSumValue(cost);
    }
}

void GameResultController::OnFoodOptionChanged(bool on) {
    Log::Info("^^ value: {}", TrueFalse(on));
    GameResultView* view = _resultView.Get();
    if (!view) return;
    OnPaidOptionChanged(on, _costOfLiving.FoodValue, view->FoodOptionToggleIsOn, view->FoodOptionToggle());
}

// Heating is priced by the apartment and the day, while food and medicine come from the day's cost
// of living. The price must be the same when switching on and off, which holds because only Show
// replaces these records.
void GameResultController::OnHeatOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    if (!view) return;
    OnPaidOptionChanged(on, _apartmentCost.HeatCost, view->HeatOptionToggleIsOn, view->HeatOptionToggle());
}

void GameResultController::OnMedicineOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    if (!view) return;
    OnPaidOptionChanged(on, _costOfLiving.MedicineValue, view->MedicineOptionToggleIsOn,
                        view->MedicineOptionToggle());
}

void GameResultController::OnNewApartmentSuggestionOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    if (!view) return;
    if (on && view->BackToFirstApartmentToggleIsOn) {
        // One move a night: the return to the first apartment is already chosen.
        if (Toggle* t = view->NewApartmentSuggestionToggle()) t->SetIsOn(false);
        Alert(kOneApartmentMoveKey);
        return;
    }
    OnPaidOptionChanged(on, _newApartment ? _newApartment->Price : 0, view->NewApartmentSuggestionToggleIsOn,
                        view->NewApartmentSuggestionToggle());
    // Taken from the accepted flag and not from the argument, so a move that could not be paid for
    // is not carried out by Sleep.
    _movedToNewApartment = view->NewApartmentSuggestionToggleIsOn;
}

// This option gives money instead of costing it, so it does not use OnPaidOptionChanged. The
// refund is credited at once and can pay for other options the same evening.
void GameResultController::OnBackToFirstApartmentOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    if (!view) return;
    const int refund = _apartment ? _apartment->RefundValue : 0;
    if (on) {
        if (view->NewApartmentSuggestionToggleIsOn) {
            if (Toggle* t = view->BackToFirstApartmentToggle()) t->SetIsOn(false);
            Alert(kOneApartmentMoveKey);
            return;
        }
        view->BackToFirstApartmentToggleIsOn = true;
        ChangeSumValue(refund);
        _movedToFirstApartment = true;
        return;
    }
    if (!view->BackToFirstApartmentToggleIsOn) return;  // a refused switch gives nothing back
    view->BackToFirstApartmentToggleIsOn = false;
    ChangeSumValue(-refund);
    // The refund may already be spent. With 20 and a refund of 100 the player has 120; food for 50
    // leaves 70, and taking the refund back gives -30. The paid options are then switched off so
    // that their cost can return.
    if (_totalMoney < 0) TryResetToggles();
    _movedToFirstApartment = false;
}

// The price is read from EndOfDayEvents at each switch, so it is the one Show may have raised.
// With 500 and two prices of 255, choosing yourself leaves 245, and the wife is then refused for
// lack of money.
void GameResultController::OnTQFinalChooseYourselfOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    if (!view || !events) return;
    OnPaidOptionChanged(on, events->YourselfMigrationCost, view->TQFinalChooseYourselfToggleIsOn,
                        view->TQFinalChooseYourselfToggle());
}

void GameResultController::OnTQFinalChooseYourWifeOptionChanged(bool on) {
    GameResultView* view = _resultView.Get();
    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    if (!view || !events) return;
    OnPaidOptionChanged(on, events->YourWifeMigrationCost, view->TQFinalChooseYourWifeToggleIsOn,
                        view->TQFinalChooseYourWifeToggle());
}

// Food, heat, medicine and the new apartment are all cleared; it does not stop once the total is
// back above zero.
void GameResultController::TryResetToggles() {
    GameResultView* view = _resultView.Get();
    if (!view) return;
    if (view->FoodToggleEnabled()) view->SetFoodToggleOff();
    if (view->HeatToggleEnabled()) view->SetHeatToggleOff();
    if (view->MedicineToggleEnabledAndActive()) view->SetMedicineToggleOff();
    if (view->NewApartmentToggleEnabledAndActive()) view->SetNewApartmentToggleOff();
}

void GameResultController::ResetFoodToggle() {
    if (GameResultView* view = _resultView.Get()) view->SetFoodToggleOff();
}
void GameResultController::ResetHeatToggle() {
    if (GameResultView* view = _resultView.Get()) view->SetHeatToggleOff();
}
void GameResultController::ResetMedicineToggle() {
    if (GameResultView* view = _resultView.Get()) view->SetMedicineToggleOff();
}
void GameResultController::ResetNewApartmentToggle() {
    if (GameResultView* view = _resultView.Get()) view->SetNewApartmentToggleOff();
}

// This only asks for the advertisement. The salary changes when DoubleSalary is called, so a click
// alone has no effect on the money.
void GameResultController::DoubleSalaryWithAdBtnClicked() {
    if (IAdManager* ads = FindSceneService<IAdManager>())
        ads->TryToShowAd(AdType::DoubleSalary);
    else
        Log::Warning("Result: no advertisement service for the double salary");
}

void GameResultController::DoubleSalary() {
    if (_sleeping) {
        // The day is already being slept: a late reward changes nothing any more.
        Log::Warning("Result: the double salary arrived after sleeping and is ignored");
        return;
    }
    Show(true);
    // The offer is withdrawn after the page is rebuilt: the endless pulse is stopped first, then
    // its button hidden.
    _doubleSalaryPulse.Kill(false);
    SetActive(_doubleSalaryBtn, false);
}

void GameResultController::OnSleepButtonClicked() {
    if (_sleeping) return;
    MyGameManager* game = GameManager();
    // A casual story without day scripts has no last day to announce.
    const int casualDays = game ? game->CasualDayContainersLength() : 0;
    // With 10 casual days the last index is 9, so from there on the button opens the notice
    // instead of the night. The return skips Sleep, so that day is neither settled nor saved.
    if (_isCasualMode && casualDays > 0 && DayNumber() >= casualDays - 1) return ShowNewDaysComingSoon();
    CheckLosingAllMembersAndSleep();
}

// Reached from the sleep button on the last casual day and from the end of a story day whose
// successor is not written. The button actions capture nothing and look up their services when
// pressed, so they do not depend on this component still existing.
void GameResultController::ShowNewDaysComingSoon() {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Warning("Result: the last day written is over and no dialogue box can say so");
        return;
    }
    box->Show(IDialogueBox::Title::AlertKey, IDialogueBox::Message::NewCasualLevelsCommingSoon,
              {ButtonData(IDialogueBox::CommonText::TwitterPage,
                          [] { Log::Info("Result: the product's social page is not part of this build"); }),
               ButtonData(IDialogueBox::CommonText::MainMenuKey, [] {
                   if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
                       music->Stop(PersistentMusic::ResultPage);
                   if (ISectionManager* sections = FindSceneService<ISectionManager>())
                       sections->ChangeSection(SectionType::FirstMenuSection);
               })});
}

// Without a game manager the answer is no, and the player goes on to the next scene as usual. The
// index asked for is the coming day, still counted from 0.
bool GameResultController::NextStoryDayUnwritten() const {
    if (_isCasualMode || _isTestingYourStory || !RunningMode::Current().IsMainStories()) return false;
    const MyGameManager* game = GameManager();
    return game && !game->HasStoryDayScript(DayNumber() + 1);
}

// Asks before a night that may cost the player dearly, and calls Sleep straight away when there is
// nothing to ask. The questions are tried in order and each one returns, so at most one appears.
// Where a question needs a dialogue box and none exists, the night goes ahead instead of leaving
// the player stuck.
void GameResultController::CheckLosingAllMembersAndSleep() {
    if (IsSeaBorderStory()) return Sleep();
    GameResultView* view = _resultView.Get();
    EndOfDayEvents* events = EndOfDayEvents::GetInstance();
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    Ref<GameResultController> self(this);
    // The answer comes later, when the component may be gone, so the action goes through the Ref.
    auto sleep = [self] {
        if (self) self->Sleep();
    };
    const bool yourself = view && view->TQFinalChooseYourselfToggleEnabledAndActive();
    const bool wife = view && view->TQFinalChooseYourWifeToggleEnabledAndActive();
    if (IsVirusStory() && DayNumber() == 9 && events) {
        // The player is held back only if the money reaches at least one of the prices. Someone
        // who can afford neither passes on to the family checks, and Sleep then raises the ending
        // for that case.
        if (!yourself && !wife &&
            (_totalMoney >= events->YourselfMigrationCost || _totalMoney >= events->YourWifeMigrationCost))
            return Alert(IDialogueBox::Message::YouMustChooseAtLeastOnePersonToMigrate,
                         MainStoryName::TessuqeVirus, MainStoryName::Common);
        // Once a person is chosen, this question replaces the family warnings below, which are not
        // reached.
        if (yourself || wife) {
            if (!box) return Sleep();
            return box->ShowAsk(
                IDialogueBox::Title::AlertKey,
                yourself ? IDialogueBox::Message::YouChoseYourself : IDialogueBox::Message::YouChoseYourWife,
                sleep, {}, MainStoryName::Common, MainStoryName::TessuqeVirus);
        }
    }
    const bool medicine = view && view->MedicineToggleEnabledAndActive();
    const FamilyState* family = _playerAssetManager ? &_playerAssetManager->FamilyState() : nullptr;
    // A single expected death matters only under the rule that everyone must live. Under the
    // milder rule this is passed over, and the next test warns only when everybody would be lost.
    // Both are forecasts that leave the family unchanged.
    if (family && family->CanLoseAnyMembers(medicine) &&
        _shouldBeAliveMemberType == ShouldBeAliveMemberType::AllMember) {
        if (!box) return Sleep();
        return box->Show(IDialogueBox::Title::AlertKey,
                         IDialogueBox::Message::WantToSleepWithoutProvidingMedicineKey,
                         {ButtonData(IDialogueBox::CommonText::Sleep, sleep),
                          ButtonData(IDialogueBox::CommonText::Medicine, {})});
    }
    if (family && family->CanLoseAllMembers(medicine)) {
        if (!box) return Sleep();
        return box->ShowAsk(IDialogueBox::Title::AlertKey, IDialogueBox::Message::WantToSleepKey, sleep);
    }
    Sleep();
}

// Applies the night to the family, with a missing view counting as nothing bought. The three
// updates must stay in this order: with food and heat first, tonight's purchases would already
// count in tonight's health change.
void GameResultController::UpdateFamilyMemberStatus() {
    GameResultView* view = _resultView.Get();
    if (!_playerAssetManager) return;
    FamilyState& family = _playerAssetManager->FamilyState();
    family.UpdateSicknessCapacity(view && view->MedicineToggleEnabledAndActive());
    family.UpdateHungerCapacity(view && view->FoodToggleEnabled());
    family.UpdateColdnessCapacity(view && view->HeatToggleEnabled());
    // With money below zero nobody travels, because Sleep raises a no-money ending right
    // afterwards.
    if (!IsVirusStory() || _isCasualMode || _isTestingYourStory || _totalMoney < 0) return;
    const int day = DayNumber();
    // Departures follow the three updates, since the nightly rules touch only members at home: the
    // son still lives through the night of day 6 and is out of their reach from then on.
    if (day == 6) {
        Log::Info("TrySetAbroad(FamilyMemberType.Son");
        family.TrySetAbroad(FamilyMemberType::Son, true);
    } else if (day == 8) {
        Log::Info("TrySetAbroad(FamilyMemberType.Daughter and FamilyMemberType.Mother");
        family.TrySetAbroad(FamilyMemberType::Daughter, true);
        family.TrySetAbroad(FamilyMemberType::Mother, true);
    } else if (day == 9 && view) {
        if (view->TQFinalChooseYourselfToggleEnabledAndActive())
            family.TrySetAbroad(FamilyMemberType::Wife, false);
        else if (view->TQFinalChooseYourWifeToggleEnabledAndActive())
            family.TrySetAbroad(FamilyMemberType::Wife, true);
    }
}

// Carries out the night once. The family is updated before the endings are judged, because
// tonight's deaths decide them. An ending returns early, so the money is not stored and neither
// the save nor the reward takes place.
void GameResultController::Sleep() {
    // One night per day, whatever presses the button or answers a question twice.
    if (_sleeping) return;
    // Set before any work and not cleared until the next opening, so a second press, a late answer
    // or a late salary reward finds the day closed.
    _sleeping = true;
    SetActive(_sleepButton, false);
    if (!IsSeaBorderStory()) {
        if (!_playerAssetManager) {
            Log::Error("Result: no player assets; the night cannot be slept");
            return;
        }
        UpdateFamilyMemberStatus();
        const int day = DayNumber();
        // Debt is tested before deaths, so it decides the ending when both apply. In the virus
        // story days 3 to 5, 6, 8 and 9 have endings of their own; day 7, for example, keeps the
        // general NoMoney.
        if (_totalMoney < 0) {
            GameEndingType ending = GameEndingType::NoMoney;
            if (IsVirusStory()) {
                if (day >= 3 && day <= 5) ending = GameEndingType::NoMoneyDuringKidnappingYourDaughter;
                if (day == 6) ending = GameEndingType::NoMoneyToSendYourSonToTheIsland;
                if (day == 8) ending = GameEndingType::NoMoneyToSendYourMotherAndDaughterToTheIsland;
                if (day == 9) ending = GameEndingType::NoMonyToSendYourselfOrYourWifeToTheIsland;
            }
            return RaiseStoryEnded(ending, 2);
        }
        const FamilyState& family = _playerAssetManager->FamilyState();
        GameResultView* view = _resultView.Get();
        const bool lastVirusDay = IsVirusStory() && day == 9;
        const bool yourself = view && view->TQFinalChooseYourselfToggleEnabledAndActive();
        const bool wife = view && view->TQFinalChooseYourWifeToggleEnabledAndActive();
        // Under this rule one death is enough, so it is tested before the loss of the whole
        // family, which would otherwise claim the ending when everyone has died.
        if (family.AnyFamilyMembersDied() && _shouldBeAliveMemberType == ShouldBeAliveMemberType::AllMember)
            return RaiseStoryEnded(GameEndingType::AnyFamilyMembersDied, 2);
        // A family without members counts as wholly dead, so an empty roster ends the story here.
        if (family.AllFamilyMembersDied()) return RaiseStoryEnded(GameEndingType::AllFamilyMembersDied, 2);
        // On the last virus day one of these three tests always returns, so the lines for moving
        // and storing money are not reached. If both persons were chosen, yourself is the one that
        // counts.
        if (lastVirusDay && !yourself && !wife)
            return RaiseStoryEnded(GameEndingType::NoMonyToSendYourselfOrYourWifeToTheIsland, 2);
        if (lastVirusDay && yourself) return RaiseStoryEnded(GameEndingType::YouChooseYourselfToMigrate, 2);
        if (lastVirusDay && wife) return RaiseStoryEnded(GameEndingType::YouChooseYourWifeToMigrate, 2);

        if (_movedToNewApartment) _playerAssetManager->GoToNextApartment();
        if (_movedToFirstApartment) _playerAssetManager->BackToFirstApartment();
        // The total already has the price of a new apartment taken off or the refund added, so it
        // is stored as it stands.
        _playerAssetManager->SetCurrentMoney(_totalMoney);
    }
    if (!IsTestMode() && !_isTestingYourStory) ReportFinishedDay();
    // Saving waits until money, home and family have their values for the morning; an earlier save
    // would keep the day half settled.
    if (DataController* saver = Saver())
        saver->SaveData();
    else
        Log::Error("Result: no day saver; the day is not saved");
    GiveDayFinishedRewardAndGoToNextSection();
}

// On day index 4 casual mode sends Casual_5_finished and the attribution name
// Casual_day_5_finished. The level end uses Booth_ for every main story, while the finished event
// uses it only for Ristova and the story's own name for the others.
void GameResultController::ReportFinishedDay() {
    IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>();
    if (!analytics) return;
    const std::string word = _isCasualMode ? "Casual" : std::string(MainStoryNameText(_mainStoryName));
    const std::string d = std::to_string(DayNumber() + 1);
    analytics->DesignAnalyticsLogProgressionEvent(AnalyticsProgressionStatus::Complete, word, d);
    if (analytics->EventAnalyticsAvailable()) {
        analytics->EventAnalyticsLogLevelEnd((_isCasualMode ? "Casual_" : "Booth_") + d);
        if (_isCasualMode)
            analytics->EventAnalyticsLogEvent("Casual_" + d + "_finished");
        else if (_mainStoryName == MainStoryName::Ristova)
            analytics->EventAnalyticsLogEvent("Booth_" + d + "_finished");
        else
            analytics->EventAnalyticsLogEvent(word + "_" + d + "_finished");
    }
    analytics->AttributionLogEvent(word + "_day_" + d + "_finished");
}

// Both ways lead to CoinAnimationFinishedAction, which pays and changes the scene. The animation
// only puts it off, so the day can also end without one.
void GameResultController::GiveDayFinishedRewardAndGoToNextSection() {
    SetActive(_sleepButton, false);
    PlayerInventory* wallet = PlayerInventory::GetInstance();
    CoinAnimation* coins = _coinAnimation.Get();
    // No coins fly for a reward the catalogue does not have: they would only be taken back.
    if (IsSeaBorderStory() || !coins || !wallet || !wallet->FindReward(kDayFinishedReward))
        return CoinAnimationFinishedAction(kDayFinishedCoins);
    Ref<GameResultController> self(this);
    coins->StartAnimation(0.25f, 1, 1, kDayFinishedCoins, [self] {
        if (self) self->CoinAnimationFinishedAction(kDayFinishedCoins);
    });
}

// Closes the day after the save: pays, fades the music, leaves marks for what follows, and loads
// the next scene. The marks on PersistentData and BoothSkinChooser are set before the scene is
// loaded, so they are in place when it starts.
void GameResultController::CoinAnimationFinishedAction(int coinRewardAmount) {
    if (PlayerInventory* wallet = PlayerInventory::GetInstance())
        wallet->GiveReward(kDayFinishedReward, CacheOrSend::Cache, coinRewardAmount);
    else
        Log::Error("Result: no coin wallet for the day's reward");
    if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
        music->FadeOut(PersistentMusic::ResultPage, 1);
    if (PersistentData* holder = PersistentData::GetInstance()) holder->TryToSyncCachedSaveData = true;
    BoothSkinChooser::CommingFrom = CommingFromSection::DayFinished_GameResult;
    // The day is saved and paid; a story whose next day is not written yet stops here instead of opening a
    // booth with no day in it.
    if (NextStoryDayUnwritten()) {
        // The text counts days from 1 and speaks of the next one, hence 2: after day index 4,
        // shown as day 5, it names day 6.
        Log::Info("Result: {} has no day {} yet", MainStoryNameText(_mainStoryName), DayNumber() + 2);
        return ShowNewDaysComingSoon();
    }
    // The day's reward is paid either way; with the interrogation room on, the room follows the day and the
    // next day follows the room.
    const GameConfig* config = GameConfig::GetInstance();
    const bool room = config && config->InterrogationRoomIsComingAfterDays;
    SceneData* next = room ? _room2Scene.Get() : _emptyScene.Get();
    // The loader set on the component is preferred; the scene is searched only when there is none.
    SceneLoader* loader = _sceneLoader ? _sceneLoader.Get() : FindFirstObjectByType<SceneLoader>();
    if (loader && next)
        loader->LoadScene(next, SceneLoader::SceneChange::Normal);
    else
        Log::Error("Result: no scene loader or {} scene to go on to the next day",
                   room ? "interrogation room" : "loading");
    SetActive(_resultCanvas, false);
}

VK_TYPE(StoryResultPanel, StoryResultPanel, MainStoryName, ResultPanelObj);
VK_TYPE(StoryShouldBeAliveMemberType, StoryShouldBeAliveMemberType, MainStoryName, AliveType);
// An entry without a Condition is not unconditional: RunEndOfDayEvents logs it and leaves its
// Event out.
VK_TYPE(EndOfDayEventData, EndOfDayEventData, Day, Condition, Event);
// The list is searched from the front and the first entry of a story is used, so a story's events
// belong together in one entry.
VK_TYPE(StoryEndOfDayEvent, StoryEndOfDayEvent, MainStoryName, EndOfDayEvents);
// Only the fields set up in advance are listed. Running values such as _totalMoney, _sleeping and
// the two move flags are left out, because OpenSection and Show set them anew for each day.
VK_TYPE(GameResultController, Component, _storyResultPanels, _storyShouldBeAliveMemberTypes,
        _shouldBeAliveMemberType_Casual, _storyEndOfDayEvents, _endOfDayEvents_Casual, _endOfDayEvents_YS,
        _myGameManager, _coinAnimation, _dayNumber, _resultView, _storyEndedEvent, _dataController,
        _sceneLoader, _room2Scene, _emptyScene, _resultCanvas, _sleepButton, _LTRdoubleSalaryBtn,
        _RTLDoubleSalaryBtn, _isFirstScientistApprovedCond, _isSecondScientistApprovedCond,
        _isRejectedOrisFarosCond, _isBothWantedlist2PersonsApprovedCond,
        _isBothWhitelist2PersonsRejectedCond);
VK_METHODS(GameResultController, OnSleepButtonClicked, Sleep, DoubleSalaryWithAdBtnClicked, DoubleSalary,
           TryResetToggles, ResetFoodToggle, ResetHeatToggle, ResetMedicineToggle, ResetNewApartmentToggle);
VK_ENUM(ShouldBeAliveMemberType, None, AllMember, AtLeastOneMember);

}  // namespace vk
