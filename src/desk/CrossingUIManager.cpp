/*
 * Shows, hides and answers the loose controls of the booth screen, and moves a ship's duty notes
 * off the desk into the money parameter. OnEnable gives the controls their starting state for the
 * current mode, story and day; after that they change through the show, hide and click methods.
 * The work behind a click goes to services looked up at that moment, and a service that is not
 * found is passed over. Some work outlasts its call: the hint blinks until its object is inactive,
 * and the duty animations delete the bundles from their completion callback.
 */
#include "desk/CrossingUIManager.h"

#include <algorithm>

#include "booth/MoneyBundle.h"
#include "booth/MyGameManager.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/IAdManager.h"
#include "contracts/IBoardGame.h"
#include "contracts/IConversationSystem.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IDecideSideEffectController.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IPlayingBoardGameInteraction.h"
#include "contracts/ITutorialController.h"
#include "contracts/IXRaySystem.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "desk/AnimateOnDeskItems.h"
#include "desk/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "papers/IBaseCondition.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

VK_TYPE(CrossingUIManager, Component, _xRaySystemForChip, _daynumber, _skipGameBtnRT, _skipTutorialBtnRT,
        _topRightParamRowPoint, _topRightStatisticRowPoint, _topRightParametersRT, _topRightTimerRT,
        _hintText, _hintBtn, _scanForChipBtn, _transcriptSection, _hideBlankDelay, _showBlankDelay, _uiCanvas,
        _moneyParamRT, _IBCondition, _paramsGuidePanel, _coinSoundObj);
VK_METHODS(CrossingUIManager, HideHintBtn, TryToShowHintBtn, HintBtnClicked, ShowHintText, HideHintText,
           ShowSkipTutorialBtn, HideSkipTutorialBtn, SkipTutorialsBtnClicked, ShowSkipGameBtn,
           HideSkipGameBtn, SkipGameBtnClicked, TryToShowScanForChipBtn, TryToHideScanForChipBtn,
           TranscriptBtnClicked, ParamsGuideBtnClicked, ShoweParamsGuidePanel, HideParamsGuidePanel,
           AnimateKelvoraMoneiesDwon, DestroyAllKelvoraDutyMoneies);

namespace {

// The skip buttons travel between these two anchored heights; the second one parks a button out of
// view.
constexpr float kOnScreenY = -18;
constexpr float kAboveScreenY = 75;
// This limit is passed once per bundle name, so it counts for each denomination and not for the
// three together.
constexpr int kMaxDutyBundles = 40;

void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.Get()) go->SetActive(on);
}

// An unset or destroyed object counts as not shown.
bool Shown(const Ref<GameObject>& o) {
    const GameObject* go = o.Get();
    return go && go->activeSelf();
}

// Collects the bundles of all three denominations for the animations, hundreds first. Without an
// inventory the list is empty.
std::vector<ItemGroupData> DutyBundles() {
    std::vector<ItemGroupData> all;
    if (const InventoryManager* inventory = InventoryManager::GetInstance())
        for (const char* name : {CrossingUIManager::Money100Bundle, CrossingUIManager::Money10Bundle,
                                 CrossingUIManager::Money1Bundle})
            for (auto& item : inventory->FindAllItemsByName(name)) all.push_back(item);
    return all;
}

// The notes of every bundle of that kind on the desk (each bundle once, whichever of its forms holds them).
int BundleCount(const char* name) {
    const InventoryManager* inventory = InventoryManager::GetInstance();
    if (!inventory) return 0;
    int notes = 0;
    for (const auto& item : inventory->FindAllItemsByName(name)) {
        int held = 0;
        for (const Ref<GameObject>& form : {item.ItemObj, item.SmallItemObj})
            if (const GameObject* go = form.Get())
                if (const auto* bundle = go->GetComponent<MoneyBundle>())
                    held = std::max(held, bundle->Count());
        // The larger count is added, not the sum of both forms: a bundle whose two forms each
        // report 5 notes adds 5, and so does one whose forms report 5 and 0.
        notes += held;
    }
    return notes;
}

}  // namespace

// Replaces the height only, so the horizontal place set in the layout survives. An unset rect is
// ignored.
void CrossingUIManager::SetAnchoredY(const Ref<RectTransform>& rect, float y) {
    if (RectTransform* r = rect.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
}

void CrossingUIManager::OnEnable() {
    BaseSingleton<CrossingUIManager>::Awake();
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    SetAnchoredY(_skipGameBtnRT, kAboveScreenY);
    // The label is cast to Component because its game object is reached through that type; a label
    // that is no component is left as it is.
    if (TextLabel* hint = _hintText.Get())
        if (auto* c = dynamic_cast<Component*>(hint)) c->gameObject().SetActive(false);
    SetActive(_hintBtn, false);
    SetActive(_paramsGuidePanel, false);

    bool chipDay = false;
    if (const MyGameManager* game = MyGameManager::GetInstance()) {
        const auto& days = game->DaysActivation;
        const int day = _daynumber ? _daynumber->Value : 0;
        const IntVariable* from = days.DayNumberXRaySystemForChipActivated.Get();
        const IntVariable* to = days.DayNumberXRaySystemForChipDeactivated.Get();
        // Both limits belong to the range: from 5 to 8 shows the button on days 5, 6, 7 and 8. If
        // either limit is unset the button stays hidden. TryToShowScanForChipBtn and
        // TryToHideScanForChipBtn later use this visibility as their test.
        chipDay = from && to && day >= from->Value && day <= to->Value;
    }
    SetActive(_scanForChipBtn, chipDay);
    SetActive(_transcriptSection, false);

    // Casual mode is excluded explicitly, so the parameter panel stays off there whatever the
    // story name says.
    const bool seaBorder = !mode.IsCasual && _mainStoryName == MainStoryName::StraitofKelvora;
    if (RectTransform* parameters = _topRightParametersRT.Get()) {
        parameters->gameObject().SetActive(seaBorder);
        if (seaBorder && _topRightParamRowPoint)
            parameters->SetAnchoredPosition(_topRightParamRowPoint->anchoredPosition());
    }
    if (RectTransform* timer = _topRightTimerRT.Get()) {
        timer->gameObject().SetActive(true);
        if (_topRightStatisticRowPoint)
            timer->SetAnchoredPosition(_topRightStatisticRowPoint->anchoredPosition());
        // The timer is shown in every mode and is smaller while the parameter panel is up. The
        // scale is written in both cases, so an earlier 0.8 does not remain when the mode changes.
        const float scale = seaBorder ? 0.8f : 1.f;
        timer->transform().SetLocalScale({scale, scale, 1});
    }
}

void CrossingUIManager::HideHintBtn() {
    SetActive(_hintBtn, false);
}

// Shows the button only when the build and its settings allow ads, no tutorial runs and the mode
// is casual. If a condition fails the button is left as it was; taking it away is the job of
// HideHintBtn.
void CrossingUIManager::TryToShowHintBtn() {
    const GameConfig* config = GameConfig::GetInstance();
    const bool ads = config && config->IsAdSupportedBuild && config->ShowGDPRAndAdMobeAds;
    const bool tutorial = ITutorialController::RunningTutorialType() != TutorialType::None;
    if (ads && !tutorial && RunningMode::Current().IsCasual) SetActive(_hintBtn, true);
}

// The click only asks for the ad. The hint itself appears through ShowHintText, which is not
// called from here.
void CrossingUIManager::HintBtnClicked() {
    Log::Info("HintBtnClicked");
    if (IAdManager* ads = FindSceneService<IAdManager>()) ads->TryToShowAd(AdType::Hint);
}

bool CrossingUIManager::HintSaysDeny() {
    // The hint judges the verdict itself: the day's rules are asked what a denial of him would bring, so the
    // stamp already given cannot turn the hint round.
    const MyGameManager* game = MyGameManager::GetInstance();
    if (!game || !game->CurrentEntrantAtOffice || !game->DayContainer()) return false;
    IDailyRegulationSystem* rules = game->DayContainer()->DailyRegulationSystem.Get();
    // The day's rules are asked about a denial. An empty answer means that no rule objects, so
    // denying is right; a single warning turns the hint to approval.
    return rules && rules->Check(false).empty();
}

void CrossingUIManager::ShowHintText() {
    TextLabel* hint = _hintText.Get();
    auto* component = dynamic_cast<Component*>(hint);
    if (!hint || !component) return;
    component->gameObject().SetActive(true);
    // The object must be active before the routine looks at it, because IEBlinkHint ends as soon
    // as it finds the object inactive.
    StartRoutine(IEBlinkHint());
    const bool deny = HintSaysDeny();
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    TextLabelProperties p = hint->labelProperties();
    // Without a localization system the text is empty, but the colour is still set: red for deny,
    // green for approve.
    p.Text =
        texts ? texts->GetTextByKey(deny ? "UI/main2_menu/hint/reject" : "UI/main2_menu/hint/approve") : "";
    p.TextColor = deny ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    hint->SetLabelProperties(p);
}

// Blinks by switching the component's enabled flag and leaves the object's active flag alone,
// since that flag is the stop signal set by HideHintText. With the default delays one cycle is
// 0.35 seconds blank and 0.6 seconds visible.
Routine CrossingUIManager::IEBlinkHint() {
    auto* component = dynamic_cast<Component*>(_hintText.Get());
    Ref<Component> text(component);
    for (;;) {
        Component* c = text.Get();
        if (!c) co_return;
        if (!c->gameObject().activeSelf()) {
            // The label is enabled again before leaving, otherwise a hint hidden during its blank
            // phase could come back invisible.
            c->SetEnabled(true);
            co_return;
        }
        c->SetEnabled(false);
        co_await WaitSeconds(_hideBlankDelay);
        // The label may have been destroyed during the wait, so it is fetched again through the
        // reference and the earlier pointer is not reused.
        if (Component* again = text.Get()) again->SetEnabled(true);
        co_await WaitSeconds(_showBlankDelay);
    }
}

void CrossingUIManager::HideHintText() {
    if (auto* c = dynamic_cast<Component*>(_hintText.Get())) c->gameObject().SetActive(false);
}

// This button is switched by both its active flag and its height, and HideSkipTutorialBtn reverses
// both.
void CrossingUIManager::ShowSkipTutorialBtn() {
    if (RectTransform* r = _skipTutorialBtnRT.Get()) r->gameObject().SetActive(true);
    SetAnchoredY(_skipTutorialBtnRT, kOnScreenY);
}

void CrossingUIManager::HideSkipTutorialBtn() {
    if (RectTransform* r = _skipTutorialBtnRT.Get()) r->gameObject().SetActive(false);
    SetAnchoredY(_skipTutorialBtnRT, kAboveScreenY);
}

void CrossingUIManager::SkipTutorialsBtnClicked() {
    if (ITutorialController* tutorials = FindSceneService<ITutorialController>()) tutorials->SkipTutorial();
}

// Stores the closing words that SkipGameBtnClicked plays. They must be set before that click, or
// the game ends without them.
void CrossingUIManager::SetFinalDoozGameConversation(ConversationMessageList* finalGameConversation) {
    _finalGameConversation.Reset(finalGameConversation);
}

// Only the height changes here. Unlike the tutorial button, the object's active flag is not
// touched, so an object that is inactive stays unseen.
void CrossingUIManager::ShowSkipGameBtn() {
    SetAnchoredY(_skipGameBtnRT, kOnScreenY);
}

void CrossingUIManager::HideSkipGameBtn() {
    SetAnchoredY(_skipGameBtnRT, kAboveScreenY);
}

// Ends the board game early. The button goes first, then the interaction finishes either after the
// closing conversation or directly.
void CrossingUIManager::SkipGameBtnClicked() {
    HideSkipGameBtn();
    // The lambda captures nothing and looks the service up when it runs, so it does not depend on
    // this component still existing when the conversation ends.
    auto finish = [] {
        if (IPlayingBoardGameInteraction* game = FindSceneService<IPlayingBoardGameInteraction>())
            game->FinishInteraction();
    };
    if (ConversationMessageList* closing = _finalGameConversation.Get()) {
        // The callback ignores its flag, so the interaction is finished whichever result the
        // conversation reports.
        IConversationSystem::PlayOrFinish(closing, ConversationType::FirstConversation,
                                          [finish](bool) { finish(); });
    } else {
        // No closing words were stored: the game still ends, so the entrant is not left waiting.
        Log::Warning("The board game is skipped without a closing conversation");
        finish();
    }
    // The reset stands outside the callback: it is requested on both paths and does not wait for
    // the conversation to report its end.
    if (IBoardGame* board = FindSceneService<IBoardGame>()) board->ResetGame();
}

void CrossingUIManager::TryToShowScanForChipBtn() {
    if (!Shown(_scanForChipBtn)) return;
    // The field holds a plain Component, so the chip interface is found by a cast; a component
    // without that interface makes the call do nothing.
    if (auto* chip = dynamic_cast<IXRaySystemForChip*>(_xRaySystemForChip.Get())) chip->ShowXRayBtnForChip();
}

void CrossingUIManager::TryToHideScanForChipBtn() {
    if (!Shown(_scanForChipBtn)) return;
    if (auto* chip = dynamic_cast<IXRaySystemForChip*>(_xRaySystemForChip.Get())) chip->HideXRayBtnForChip();
}

void CrossingUIManager::TranscriptBtnClicked() {
    SetActive(_transcriptSection, !Shown(_transcriptSection));
}

void CrossingUIManager::ShoweParamsGuidePanel() {
    SetActive(_paramsGuidePanel, true);
}

void CrossingUIManager::HideParamsGuidePanel() {
    SetActive(_paramsGuidePanel, false);
}

// Settles the duty of a ship that leaves its money on the desk. Normally the notes fly to the
// money parameter and their sum is credited; under the blockade an alert is shown and nothing is
// credited.
void CrossingUIManager::AnimateKelvoraMoneiesToMoneyParam(int dayNumber,
                                                          const std::string& sourceShipCountry) {
    // The blockade needs all three: day 6 or 7, a true condition and a ship from the named
    // country. An unset condition counts as no blockade.
    const bool blockadeDay = dayNumber == 6 || dayNumber == 7;
    IBaseCondition* blockade = _IBCondition.Get();
    if (blockadeDay && blockade && blockade->IsTrue() &&
        sourceShipCountry == StraitofKelvoraCountryName(StraitofKelvoraCountry::Iran)) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->Show(IDialogueBox::Title::AlertKey,
                      IDialogueBox::Message::YouAreBlockadeAndCanNotGetThisdShipMoney,
                      {ButtonData(IDialogueBox::CommonText::OkKey, nullptr)}, MainStoryName::Casual,
                      MainStoryName::StraitofKelvora);
        // The blockade keeps his money from the treasury, but it leaves the desk with him.
        AnimateKelvoraMoneiesDwon();
        return;
    }
    // The sum is taken before the animation starts, because its callback removes the bundles being
    // counted. Three hundreds, two tens and four ones give 300 + 20 + 4 = 324.
    const int amount =
        100 * BundleCount(Money100Bundle) + 10 * BundleCount(Money10Bundle) + BundleCount(Money1Bundle);
    // The callback holds a reference instead of the bare pointer, since the animation may end
    // after this component is gone.
    Ref<CrossingUIManager> self(this);
    AnimateOnDeskItems().AnimateOnDeskItemsTouiElemnt(DutyBundles(), _moneyParamRT.Get(), _uiCanvas.Get(),
                                                      _coinSoundObj.Get(), [self] {
                                                          if (CrossingUIManager* ui = self.Get())
                                                              ui->DestroyAllKelvoraDutyMoneies();
                                                      });
    // The credit is given here and not in the animation's callback, so it does not depend on the
    // flight reaching its end.
    if (IDecideSideEffectController* parameters = FindSceneService<IDecideSideEffectController>())
        parameters->AddValueToParameter(amount, DecideSideEffectParameter::IranMoney, nullptr);
}

// Takes the bundles off the desk without any credit. The same cleanup as after the paying flight
// follows once they are hidden.
void CrossingUIManager::AnimateKelvoraMoneiesDwon() {
    Ref<CrossingUIManager> self(this);
    AnimateOnDeskItems().HideDwonOnDeskItems(DutyBundles(), [self] {
        if (CrossingUIManager* ui = self.Get()) ui->DestroyAllKelvoraDutyMoneies();
    });
}

// Removes by bundle name and not from the list that was animated, so it needs no data from the
// animation that called it.
void CrossingUIManager::DestroyAllKelvoraDutyMoneies() {
    if (InventoryManager* inventory = InventoryManager::GetInstance())
        for (const char* name : {Money100Bundle, Money10Bundle, Money1Bundle})
            inventory->RemoveItems(name, kMaxDutyBundles);
}

}  // namespace vk
