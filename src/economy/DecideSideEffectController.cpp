/*
 * Holds the running story's parameters, moves them on verdicts and direct calls, and shows the
 * committed values on their bars. InitAndLoad has to come first: it copies the story's list out of
 * the designer data and sets the flag without which Affect and Save do nothing. Affect turns a
 * verdict into amounts for AddValueToParameter, which animates the bars and keeps the change in
 * _pending; the stored value stays as it was until a timer, a further animated change to that
 * parameter or CommitPendingChanges commits it. The immediate variants go through ChangeAtOnce.
 * Changes of both kinds end in Commit, which clamps and redraws.
 */
#include "economy/DecideSideEffectController.h"

#include <algorithm>

#include "core/EnumHelper.h"
#include "core/RunningMode.h"
#include "core/StringNumberConvertor.h"
#include "desk/CargoItemData.h"
#include "economy/DecideSideEffectUIManager.h"
#include "economy/SmoothBar.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

using P = DecideSideEffectParameter;
using Controller = DecideSideEffectController;

VK_TYPE(Controller::ParamViewData, Controller::ParamViewData, ValueTM, BarRT, BarImage, WarningObj,
        HasGifAvatar, GifAvatarRoot);
VK_TYPE(Controller::ParameterData, Controller::ParameterData, Parameter, Value, MaxValue, InitValueInDay1,
        ParamViewDatas, HasWarning, WarningThreshold);
VK_TYPE(Controller::StoryParameterData, Controller::StoryParameterData, MainStoryName, Parameters);
VK_TYPE(Controller::SavedParameter, Controller::SavedParameter, Parameter, Value, MaxValue);
VK_TYPE(Controller::SaveData, Controller::SaveData, Parameters);
// Just the designer-set members are listed. The running list, the story flag, the bars and the
// pending changes are built at run time by InitAndLoad and AddValueToParameter.
VK_TYPE(DecideSideEffectController, Component, _storiesParameter, _smoothBarAnimDuration, _databaseSystem,
        _decideSideEffectUIManager);

// Constructor and destructor are defined here because the header only forward-declares SmoothBar,
// and destroying the unique_ptr list needs the complete type.
DecideSideEffectController::DecideSideEffectController() = default;
DecideSideEffectController::~DecideSideEffectController() = default;

// A copy (a prefab instance) takes the designer data; bars, pending changes and the running story's list
// belong to the scene object that made them.

Controller::ParameterData* DecideSideEffectController::Find(P parameter) {
    // Searches the running story's copy, not the designer data. The pointer holds only until
    // InitAndLoad replaces or clears that list, so it must not be kept across calls that may do
    // so.
    for (ParameterData& p : _curStoryParameters)
        if (p.Parameter == parameter) return &p;
    return nullptr;
}

const Controller::ParameterData* DecideSideEffectController::Find(P parameter) const {
    for (const ParameterData& p : _curStoryParameters)
        if (p.Parameter == parameter) return &p;
    return nullptr;
}

void DecideSideEffectController::InitAndLoad(int dayNumber, int storyLineIdx, MainStoryName mainStoryName) {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsCasual || mode.IsEndless()) return;
    // Waiting changes are committed while the old list is still in place. Later they would be
    // added to the values of the newly set up story.
    CommitPendingChanges();
    const auto story =
        std::find_if(_storiesParameter.begin(), _storiesParameter.end(),
                     [&](const StoryParameterData& s) { return s.MainStoryName == mainStoryName; });
    // A story that is not listed and one listed with no parameters are treated alike: the list is
    // emptied, and the cleared flag makes Affect and Save return at once.
    if (story == _storiesParameter.end() || story->Parameters.empty()) {
        _curStoryParameters.clear();
        _storyHasParameters = false;
        return;
    }
    // The values a day has no record for are the ones the story holds now: a story set up again keeps them.
    if (!_storyHasParameters || _curStory != mainStoryName) _curStoryParameters = story->Parameters;
    _storyHasParameters = true;
    _curStory = mainStoryName;
    // Scaling the avatars to zero hides them until a change makes them pop up.
    for (const ParameterData& p : _curStoryParameters)
        for (const ParamViewData& view : p.ParamViewDatas)
            if (RectTransform* avatar = view.GifAvatarRoot.Get())
                avatar->transform().SetLocalScale({0, 0, 0});
    // The first day never reads the save store: it commits the designer's initial values, clamped
    // like any other, over whatever an earlier run left behind.
    if (dayNumber == 0) {
        Log::Info("Init First Values Side Effect Params Data at day: {}", 0);
        for (ParameterData& p : _curStoryParameters) Commit(p, p.InitValueInDay1);
        return;
    }
    Log::Info("Load Side Effect Params, dayNumber: {}, storyLineIdx: {}", dayNumber, storyLineIdx);
    // The held values are drawn before loading, because Load redraws just the parameters it finds
    // in the record and may return without touching any.
    for (ParameterData& p : _curStoryParameters) RefreshViews(p);
    Load(dayNumber, storyLineIdx);
    if (dayNumber == 4) {
        // The fifth day opens on a new balance between the blocs, every time it is played.
        Log::Info("Init First Values Side Effect Params Data at day: {}", 4);
        // These lines must follow Load, or the record would overwrite them. The blocs are set
        // outright, while the money is raised from what it holds: 200 becomes 350.
        SetValueToParameterImmediatelyWithoutAnim(60, P::EastBlock, nullptr);
        SetValueToParameterImmediatelyWithoutAnim(50, P::WestBlock, nullptr);
        SetValueToParameterImmediatelyWithoutAnim(50, P::ArabiaBlock, nullptr);
        AddValueToParameterImmediatelyWithoutAnim(150, P::IranMoney, nullptr);
    }
}

void DecideSideEffectController::Load(int dayNumber, int storyLineIdx) {
    const DatabaseSystem* store = _databaseSystem.Get();
    if (!store) {
        Log::Error("Side effect params: no save store is set; day {} keeps the values it has", dayNumber);
        return;
    }
    // An empty text means the day has no record for this key; the values then stay as they are,
    // without a log entry.
    const std::string text = store->Read(SaveDataKey, dayNumber, storyLineIdx);
    if (text.empty()) return;
    SaveData saved;
    try {
        saved = JsonConverter::Deserialize<SaveData>(text, SaveDataKey);
    } catch (const JsonDecodeError& e) {
        Log::Error("Side effect params: the record of day {} on line {} cannot be read; the values stay: {}",
                   dayNumber, storyLineIdx, e.what());
        return;
    }
    // The loop runs over the story's parameters, so a saved one the story lacks is ignored and one
    // missing from the record keeps its value. The saved maximum is not taken over: Commit clamps
    // against the designer's, so a saved 90 under a maximum of 80 loads as 80.
    for (ParameterData& p : _curStoryParameters) {
        const auto found = std::find_if(saved.Parameters.begin(), saved.Parameters.end(),
                                        [&](const SavedParameter& s) { return s.Parameter == p.Parameter; });
        if (found != saved.Parameters.end()) Commit(p, found->Value);
    }
}

// The day passed in is the one the record will be opened for; at a day end DataController hands
// over the finished day plus one.
void DecideSideEffectController::Save(int dayNumber, int storyLineIdx) {
    if (!_storyHasParameters) return;
    DatabaseSystem* store = _databaseSystem.Get();
    if (!store) {
        Log::Error("Side effect params: no save store is set; day {} is not saved", dayNumber);
        return;
    }
    // What is still animating is part of the day that ends.
    CommitPendingChanges();
    SaveData record;
    for (const ParameterData& p : _curStoryParameters)
        record.Parameters.push_back({p.Parameter, p.Value, p.MaxValue});
    store->Write(SaveDataKey, JsonConverter::Serialize(record), dayNumber, storyLineIdx);
}

// Gives the committed value: while +10 is animating on 50, this still returns 50. An unknown
// parameter is logged and reads as 0.
int DecideSideEffectController::GetValueof(P parameter) const {
    if (const ParameterData* p = Find(parameter)) return p->Value;
    Log::Error("parameter does not found in _curStoryParameters, parameter name: {}", EnumName(parameter));
    return 0;
}

int DecideSideEffectController::GetWarningThresholdValueof(P parameter) const {
    if (const ParameterData* p = Find(parameter)) return p->WarningThreshold;
    Log::Error("parameter does not found in _curStoryParameters, parameter name: {}", EnumName(parameter));
    return 0;
}

// True from the start of an animated change until its commit is taken out of _pending, whether by
// the timer or ahead of it.
bool DecideSideEffectController::IsAnimating(P parameter) const {
    return _pending.count(parameter) != 0;
}

// With a maximum of 100, 130 is stored as 100 and -20 as 0; the money keeps its 130 because it has
// no upper limit.
void DecideSideEffectController::Commit(ParameterData& parameter, int value) {
    value = std::max(0, value);
    if (parameter.Parameter != P::IranMoney) value = std::min(value, parameter.MaxValue);
    parameter.Value = value;
    RefreshViews(parameter);
}

void DecideSideEffectController::RefreshViews(const ParameterData& parameter) const {
    // Each reference of a view is optional, so a view may show just a number or just a bar.
    for (const ParamViewData& view : parameter.ParamViewDatas) {
        if (UIText* label = view.ValueTM.Get())
            label->text = StringNumberConvertor::ConvertToNativeLanguage(std::to_string(parameter.Value));
        if (RectTransform* bar = view.BarRT.Get()) {
            Vector3 scale = bar->transform().localScale();
            // The cast comes before the division, so 40 of 100 gives 0.4 and not an integer 0; a
            // maximum of 0 gives an empty bar instead of a division by zero.
            scale.x = parameter.MaxValue != 0 ? static_cast<float>(parameter.Value) / parameter.MaxValue : 0;
            bar->transform().SetLocalScale(scale);
        }
        if (Image* image = view.BarImage.Get())
            image->color = SmoothBar::GetColor(static_cast<float>(parameter.Value),
                                               static_cast<float>(parameter.MaxValue));
        if (parameter.HasWarning)
            if (GameObject* warning = view.WarningObj.Get())
                warning->SetActive(parameter.Value < parameter.WarningThreshold);
    }
}

void DecideSideEffectController::AddValueToParameterImmediatelyWithoutAnim(int amount, P parameter,
                                                                           std::function<void()> finished) {
    ChangeAtOnce(
        parameter, [amount](int value) { return value + amount; }, std::move(finished));
}

void DecideSideEffectController::SetValueToParameterImmediatelyWithoutAnim(int value, P parameter,
                                                                           std::function<void()> finished) {
    ChangeAtOnce(
        parameter, [value](int) { return value; }, std::move(finished));
}

// Leaves a pending animated change of the same parameter waiting, and that one adds its amount
// later: 50 set to 60 while +10 is pending ends at 70. The finished callback runs after the
// commit, and not at all for None or an unknown parameter.
void DecideSideEffectController::ChangeAtOnce(P parameter, const std::function<int(int)>& newValue,
                                              std::function<void()> finished) {
    if (parameter == P::None) return;
    ParameterData* p = Find(parameter);
    if (!p) {
        Log::Error("parameter does not found in _curStoryParameters, parameter name: {}",
                   EnumName(parameter));
        return;
    }
    Commit(*p, newValue(p->Value));
    if (finished) finished();
}

// Ends a parameter's animation early and commits its change now; without a pending entry there is
// nothing to commit.
void DecideSideEffectController::FinishAnimationOf(P parameter) {
    for (const auto& bar : _actieveSmoothBars)
        if (bar->SideEffectParam == parameter) bar->KillAnimationAndRunFinishAction();
    const auto pending = _pending.find(parameter);
    if (pending == _pending.end()) return;
    // The action is moved out and its entry erased before it runs, since its callback may start a
    // new change of the same parameter, which needs the slot free. Stopping the timer and erasing
    // the entry also keep the amount from being added twice.
    std::function<void()> commit = std::move(pending->second.AfterAllAnimAction);
    StopRoutine(pending->second.Timer);
    _pending.erase(pending);
    if (commit) commit();
}

void DecideSideEffectController::AddValueToParameter(int amount, P parameter,
                                                     std::function<void()> finished) {
    if (parameter == P::None) return;
    if (!Find(parameter)) {
        Log::Error("parameter does not found in _curStoryParameters, parameter name: {}",
                   EnumName(parameter));
        return;
    }
    // A change still animating is committed first, so the new one starts from its value.
    FinishAnimationOf(parameter);
    // Bars that have finished are dropped here, so the list does not grow with each change; those
    // of other parameters that are still moving stay.
    std::erase_if(_actieveSmoothBars,
                  [](const std::unique_ptr<SmoothBar>& bar) { return !bar->IsAnimating(); });
    ParameterData& p = *Find(parameter);
    const bool moneyMayExceed = parameter == P::IranMoney;
    for (const ParamViewData& view : p.ParamViewDatas) {
        auto bar = std::make_unique<SmoothBar>(parameter);
        // The bars get the unclamped target along with the maximum and the money flag; the stored
        // value is clamped separately, in Commit.
        bar->SetValue(moneyMayExceed, p.Value, p.Value + amount, static_cast<float>(p.MaxValue),
                      _smoothBarAnimDuration, view.ValueTM.Get(), view.BarRT.Get(), view.BarImage.Get(),
                      nullptr);
        _actieveSmoothBars.push_back(std::move(bar));
        if (view.HasGifAvatar)
            if (DecideSideEffectUIManager* ui = _decideSideEffectUIManager.Get())
                ui->ShowAnimation(view.GifAvatarRoot.Get(), amount);
    }
    // The commit may run after this object is gone, so it holds a Ref and checks it; in that case
    // neither the commit nor the finished callback runs. It adds the amount to the value held at
    // that moment, so an immediate change made during the animation is not lost.
    Ref<DecideSideEffectController> self(this);
    _pending[parameter].AfterAllAnimAction = [self, parameter, amount, finished] {
        DecideSideEffectController* c = self.Get();
        if (!c) return;
        if (ParameterData* q = c->Find(parameter)) c->Commit(*q, q->Value + amount);
        if (finished) finished();
    };
    // Started after the entry is filled, because the routine takes its commit from there.
    _pending[parameter].Timer = StartRoutine(IECommitAfter(parameter, _smoothBarAnimDuration));
}

Routine DecideSideEffectController::IECommitAfter(P parameter, float seconds) {
    co_await WaitRealSeconds(seconds);
    // The entry is looked up after the wait, as FinishAnimationOf may have taken it in the
    // meantime. It is erased before the commit for the same reason as there.
    const auto pending = _pending.find(parameter);
    if (pending == _pending.end()) co_return;
    std::function<void()> commit = std::move(pending->second.AfterAllAnimAction);
    _pending.erase(pending);
    if (commit) commit();
}

void DecideSideEffectController::CommitPendingChanges() {
    while (!_pending.empty()) FinishAnimationOf(_pending.begin()->first);
}

// A name that does not parse and a known country without a bloc both end as None, which Affect
// checks before asking for a cargo value.
P DecideSideEffectController::BlocOf(const std::string& countryName) {
    const auto country = EnumHelper::TryParse<StraitofKelvoraCountry>(countryName, /*ignoreCase=*/true);
    if (!country) return P::None;
    switch (*country) {
        case StraitofKelvoraCountry::SoudiArabia:
            return P::ArabiaBlock;
        case StraitofKelvoraCountry::China:
            return P::EastBlock;
        case StraitofKelvoraCountry::UnitedStates:
            return P::WestBlock;
        default:
            return P::None;
    }
}

void DecideSideEffectController::Affect(const Entrant& entrant, int decide) {
    if (!_storyHasParameters) return;
    // Zero is approval; any other value counts as a rejection.
    const bool approved = decide == 0;
    switch (entrant.SideEffectExecutionMode) {
        case DecideSideEffectExecutionMode::Custom:
            for (const DecideSideEffectData& effect :
                 approved ? entrant.ApproveSideEffects : entrant.RejectSideEffects) {
                if (effect.Parameter == P::None) continue;
                // A direct set is turned into a difference so that it is animated like other
                // changes: a committed 40 and a target of 70 give an amount of 30.
                const int amount = effect.DirectSet ? effect.DirectEffectValue - GetValueof(effect.Parameter)
                                                    : effect.EffectValue;
                AddValueToParameter(amount, effect.Parameter, nullptr);
            }
            break;
        case DecideSideEffectExecutionMode::BasedOnCatItemChartStraitofKelvora: {
            // A rejection moves the bloc by the same amount the other way: an average of 12 gives
            // +12 or -12. If both countries count for one bloc, the second call commits the first
            // before it animates: 50 with +12 and +8 is stored as 62, then moves to 70.
            const int sign = approved ? 1 : -1;
            // A country that belongs to no bloc moves nothing on its side.
            if (P bloc = BlocOf(entrant.ShipCountrySource); bloc != P::None)
                AddValueToParameter(sign * CargoCalculator::GetAverageValue(true, entrant.ShipCountrySource,
                                                                            entrant.ShipCargoes),
                                    bloc, nullptr);
            if (P bloc = BlocOf(entrant.ShipCountryDestination); bloc != P::None)
                AddValueToParameter(sign * CargoCalculator::GetAverageValue(
                                               false, entrant.ShipCountryDestination, entrant.ShipCargoes),
                                    bloc, nullptr);
            break;
        }
    }
}

}  // namespace vk
