/*
 * Plays a war as a chain of routines and button clicks. Init resets the panel and types the
 * introduction, whose end reveals the start button; the click draws the enemy's strength and
 * starts IEFight, which trades blows through Hit and types the outcome. The end of that text
 * either raises a story ending or reveals the continue button. The military values live in the
 * scene's IDecideSideEffectController, which is looked up again at each step, while this class
 * keeps just the battle type and the two flags. Init has to run before each war, because it sets
 * the battle type and clears what the last one left.
 */
#include "economy/EndDayWarView.h"

#include "contracts/IDecideSideEffectController.h"
#include "core/GameConfig.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "core/SoundObject.h"
#include "economy/GameResultController.h"
#include "economy/SmoothBar.h"
#include "economy/TypewriterText.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_ENUM(EndDayWarView::BattleType, Quick, Day4Arab, Day8USA);
VK_TYPE(EndDayWarView, Component, _rootPanelObj, _warParamPanelObj, _startWarBtn, _continiueBtn, _winBtnObj,
        _looseBtnObj, _topDescriptionTM, _looseWinDescriptionTM, _enemyCountryNameTM, _mainStoryDataEditorUse,
        _arabWarTopDescriptionKey, _arabWarWinKey, _arabWarLooseKey, _usaWarTopDescriptionKey, _usaWarWinKey,
        _usaWarLooseKey, _quickBattleTopDescriptionKey, _quickBattlePeaceKey, _quickBattleLooseKey,
        _storyEndedEvent, _gameResultController, _kelvoraResultViewObj, _uiExplosionShake,
        _typeMachineWriterSound, _bombSound, _delayBetweenLettersInSec);
VK_METHODS(EndDayWarView, Show, Hide, StartWarBtnClicked, ContiniueBtnClicked, ShowWar4LoosEnding,
           ShowWar8LoosEnding, ShowWar8WinEnding, ShowQuickBattleLoosEnding);

using P = DecideSideEffectParameter;

namespace {
// An unset or empty reference is passed over, so panels and buttons may be left unassigned.
void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.Get()) go->SetActive(on);
}
// Both bounds included.
int Draw(int from, int to) {
    return Random::Range(from, to + 1);
}
IDecideSideEffectController* Parameters() {
    return FindSceneService<IDecideSideEffectController>();
}
}  // namespace

void EndDayWarView::Awake() {
    Hide();
}

void EndDayWarView::Show() {
    SetActive(_rootPanelObj, true);
}

void EndDayWarView::Hide() {
    SetActive(_rootPanelObj, false);
}

// An empty key gives an empty text; without a localization system the key itself comes back.
std::string EndDayWarView::Text(const std::string& key) const {
    if (key.empty()) return {};
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(_mainStoryDataEditorUse, key) : key;
}

// Prepares a new war but leaves the root panel as it is; opening it takes a separate call to Show.
void EndDayWarView::Init(const std::string& enemyCountryName, BattleType battleType) {
    _enemyCountryName = enemyCountryName;
    _battleType = battleType;
    _fighting = _lost = false;
    // A typewriter or fight left over from an earlier war would otherwise go on and reveal its
    // buttons over the panel being reset here.
    StopAllRoutines();
    SetActive(_warParamPanelObj, false);
    SetActive(_startWarBtn, false);
    SetActive(_continiueBtn, false);
    if (UIText* t = _topDescriptionTM.Get()) t->text.clear();
    if (UIText* t = _looseWinDescriptionTM.Get()) t->text.clear();
    const GameConfig* config = GameConfig::GetInstance();
    const bool testMode = config && config->IsTestMode;
    SetActive(_winBtnObj, testMode);
    SetActive(_looseBtnObj, testMode);
    if (UIText* name = _enemyCountryNameTM.Get()) name->text = enemyCountryName;
    std::string key;
    switch (battleType) {
        case BattleType::Day4Arab:
            key = _arabWarTopDescriptionKey;
            break;
        case BattleType::Day8USA:
            key = _usaWarTopDescriptionKey;
            break;
        case BattleType::Quick:
            key = _quickBattleTopDescriptionKey;
            break;
    }
    std::string intro = Text(key);
    // Puts the country's name in place of every "iii". The search resumes behind the inserted
    // name, so a name that itself contains "iii" is not replaced again without end: a five-letter
    // name put in at 0 makes the next search start at 5.
    for (std::size_t at = intro.find("iii"); at != std::string::npos;
         at = intro.find("iii", at + enemyCountryName.size()))
        intro.replace(at, 3, enemyCountryName);
    // The callback runs long after Init has returned, so it holds a Ref and checks it instead of
    // keeping a bare `this`.
    Ref<EndDayWarView> self(this);
    StartRoutine(TypeTextLetterByLetter(_topDescriptionTM, intro, _delayBetweenLettersInSec,
                                        _typeMachineWriterSound, [self] {
                                            if (EndDayWarView* v = self.Get())
                                                SetActive(v->_startWarBtn, true);
                                        }));
}

// A weak home side meets a fixed enemy stronger than itself, any other an enemy somewhat weaker
// than itself. In a quick or Arab war 19 gives 25, 20 gives 12 to 14, 35 gives 25 to 27 and 40
// gives 27 to 30; against the USA 29 gives 35 and 30 gives 22 to 24. No result is below 12, so the
// enemy starts with something on both bars.
int EndDayWarView::EnemyStrength(int v, BattleType battleType) {
    if (battleType == BattleType::Day8USA) {
        if (v < 30) return 35;
        if (v < 40) return v - Draw(6, 8);
        return v - Draw(8, 10);
    }
    if (v < 20) return 25;
    if (v < 30) return v - Draw(6, 8);
    if (v < 40) return v - Draw(8, 10);
    return v - Draw(10, 13);
}

void EndDayWarView::StartWarBtnClicked() {
    if (_fighting) return;  // one fight per start
    IDecideSideEffectController* params = Parameters();
    if (!params) {
        Log::Error("War: no story parameters in the scene; the war cannot start");
        return;
    }
    SetActive(_startWarBtn, false);
    SetActive(_warParamPanelObj, true);
    // The home military as it stands once every bar has settled.
    params->CommitPendingChanges();
    // Each enemy bar is drawn separately from the matching home bar, so defence and offence can
    // trail the home values by different amounts.
    params->SetValueToParameterImmediatelyWithoutAnim(
        EnemyStrength(params->GetValueof(P::IranMilitaryDeffence), _battleType), P::WarEnemyMilitaryDeffence,
        nullptr);
    params->SetValueToParameterImmediatelyWithoutAnim(
        EnemyStrength(params->GetValueof(P::IranMilitaryOffence), _battleType), P::WarEnemyMilitaryOffencee,
        nullptr);
    // Raised before the routine starts, the flag turns away further clicks until IEFight has
    // played its last round.
    _fighting = true;
    StartRoutine(IEFight());
}

void EndDayWarView::Hit(bool home) {
    IDecideSideEffectController* params = Parameters();
    if (!params) return;
    const P defence = home ? P::IranMilitaryDeffence : P::WarEnemyMilitaryDeffence;
    const P offence = home ? P::IranMilitaryOffence : P::WarEnemyMilitaryOffencee;
    // A side without offence left takes the heavier blow on its defence, and the reverse.
    const bool hasOffence = params->GetValueof(offence) > 0;
    // Both values are read before either blow is dealt, so the blow on defence cannot change the
    // size of the one on offence. With offence at 0 and defence at 12, defence loses 4 to 8 and
    // offence 2 to 4.
    const bool hasDefence = params->GetValueof(defence) > 0;
    params->AddValueToParameter(-(hasOffence ? Draw(2, 4) : Draw(4, 8)), defence, nullptr);
    params->AddValueToParameter(-(hasDefence ? Draw(2, 4) : Draw(4, 8)), offence, nullptr);
}

Routine EndDayWarView::IEFight() {
    IDecideSideEffectController* params = Parameters();
    const float barTime = params ? params->SmoothBarAnimDuration() : 0.5f;
    co_await WaitSeconds(2);
    const int limit = RoundLimit(_battleType);
    // A side is beaten when both its bars are at 0 or below. With no controller in the scene both
    // sides count as beaten, which ends the loop after the current round and makes the war a loss.
    const auto defeated = [](bool home) {
        IDecideSideEffectController* p = Parameters();
        if (!p) return true;
        return p->GetValueof(home ? P::IranMilitaryDeffence : P::WarEnemyMilitaryDeffence) <= 0 &&
               p->GetValueof(home ? P::IranMilitaryOffence : P::WarEnemyMilitaryOffencee) <= 0;
    };
    for (int round = 0;;) {
        if (SoundObject* bomb = _bombSound.Get()) bomb->Play();
        if (UIExplosionShake* shake = _uiExplosionShake.Get()) shake->Shake();
        Hit(round % 2 == 0);  // the home side is hit first
        // The wait outlasts the bar animation by half a second, and the commit follows before the
        // defeat test, so the test judges the round's blows and not a bar still moving.
        co_await WaitSeconds(barTime + 0.5f);
        if (IDecideSideEffectController* p = Parameters()) p->CommitPendingChanges();
        ++round;
        // The round is counted before the test, so a quick battle stops after six rounds at the
        // latest, three blows on each side.
        if (round >= limit || defeated(true) || defeated(false)) break;
    }
    _fighting = false;
    // Only the home side's defeat is a loss. Reaching the round limit with the home side still
    // standing leads to the win text, or the peace text in a quick battle.
    _lost = defeated(true);
    std::string key;
    std::function<void()> then;
    Ref<EndDayWarView> self(this);
    const auto showContinue = [self] {
        if (EndDayWarView* v = self.Get()) SetActive(v->_continiueBtn, true);
    };
    switch (_battleType) {
        case BattleType::Day4Arab:
            key = _lost ? _arabWarLooseKey : _arabWarWinKey;
            then = _lost ? std::function<void()>([self] {
                if (EndDayWarView* v = self.Get()) v->ShowWar4LoosEnding();
            })
                         : showContinue;
            break;
        case BattleType::Day8USA:
            key = _lost ? _usaWarLooseKey : _usaWarWinKey;
            // This war ends the story whether won or lost, while the other two end it only on a
            // loss and otherwise offer the continue button. The result is copied into the
            // callback, so a later change of _lost cannot alter the ending.
            then = [self, lost = _lost] {
                if (EndDayWarView* v = self.Get()) lost ? v->ShowWar8LoosEnding() : v->ShowWar8WinEnding();
            };
            break;
        case BattleType::Quick:
            key = _lost ? _quickBattleLooseKey : _quickBattlePeaceKey;
            then = _lost ? std::function<void()>([self] {
                if (EndDayWarView* v = self.Get()) v->ShowQuickBattleLoosEnding();
            })
                         : showContinue;
            break;
    }
    co_await TypeTextLetterByLetter(_looseWinDescriptionTM, Text(key), _delayBetweenLettersInSec,
                                    _typeMachineWriterSound, then);
}

// Hands the ending to the story channel and then hides the result view; without a channel the
// error is logged and the view is hidden all the same.
void EndDayWarView::EndWith(GameEndingType ending) {
    if (StoryEndedEvent* channel = _storyEndedEvent.Get())
        channel->Raise(&gameObject(), StoryEndedEventData{ending, 0});
    else
        Log::Error("War: no story-ended channel for the ending {}", static_cast<int>(ending));
    SetActive(_kelvoraResultViewObj, false);
}

void EndDayWarView::ShowWar4LoosEnding() {
    EndWith(GameEndingType::Kelvora_War4LoosEnding);
}
void EndDayWarView::ShowWar8LoosEnding() {
    EndWith(GameEndingType::Kelvora_War8LoosEnding);
}
void EndDayWarView::ShowWar8WinEnding() {
    EndWith(GameEndingType::Kelvora_War8WinEnding);
}
void EndDayWarView::ShowQuickBattleLoosEnding() {
    EndWith(GameEndingType::Kelvora_QuickBattleLoosEnding);
}

void EndDayWarView::ContiniueBtnClicked() {
    // Hidden before the day is passed on, so the button cannot be clicked a second time.
    SetActive(_continiueBtn, false);
    if (GameResultController* result = _gameResultController.Get()) result->OnSleepButtonClicked();
}

}  // namespace vk
