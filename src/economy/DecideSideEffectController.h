#pragma once
// The sea-border chapter's story parameters: the home country's money, people and military and the standing
// of the three blocs, moved by verdicts, duty money and the allocation store. Each shows on its bars (the
// booth's top-right panel, the day result), changes at once or with an animated bar and a pop-up avatar,
// and is saved with every day. Stories without parameters leave it inert.

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/IDecideSideEffectController.h"
#include "core/BaseSingleton.h"
#include "core/DatabaseSystem.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace vk {

class DecideSideEffectUIManager;
class SmoothBar;

class DecideSideEffectController : public BaseSingleton<DecideSideEffectController>,
                                   public IDecideSideEffectController {
    VK_REFLECTABLE;

public:
    // One view of a parameter: its number, its bar (horizontal scale = value / maximum, coloured by value),
    // its warning marker and the avatar that pops up on changes.
    struct ParamViewData {
        Ref<UIText> ValueTM;
        Ref<RectTransform> BarRT;
        Ref<Image> BarImage;
        Ref<GameObject> WarningObj;
        bool HasGifAvatar = false;
        Ref<RectTransform> GifAvatarRoot;
    };
    struct ParameterData {
        DecideSideEffectParameter Parameter = DecideSideEffectParameter::None;
        int Value = 0;
        int MaxValue = 100;
        int InitValueInDay1 = 0;
        std::vector<ParamViewData> ParamViewDatas;
        bool HasWarning = false;
        int WarningThreshold = 0;
    };
    struct StoryParameterData {
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::StraitofKelvora;
        std::vector<ParameterData> Parameters;
    };
    // The saved form of one parameter: these three members and no more.
    struct SavedParameter {
        DecideSideEffectParameter Parameter = DecideSideEffectParameter::None;
        int Value = 0;
        int MaxValue = 0;
    };
    struct SaveData {
        std::vector<SavedParameter> Parameters;
    };

    static constexpr const char* SaveDataKey = "DecideSideEffectSaveDataKey";

    DecideSideEffectController();
    DecideSideEffectController(const DecideSideEffectController&) = default;
    ~DecideSideEffectController() override;

    void InitAndLoad(int dayNumber, int storyLineIdx, MainStoryName mainStoryName) override;
    void Save(int dayNumber, int storyLineIdx) override;
    void Affect(const Entrant& entrant, int decide) override;
    int GetValueof(DecideSideEffectParameter parameter) const override;
    int GetWarningThresholdValueof(DecideSideEffectParameter parameter) const override;
    void AddValueToParameter(int amount, DecideSideEffectParameter parameter,
                             std::function<void()> finished) override;
    void AddValueToParameterImmediatelyWithoutAnim(int amount, DecideSideEffectParameter parameter,
                                                   std::function<void()> finished) override;
    void SetValueToParameterImmediatelyWithoutAnim(int value, DecideSideEffectParameter parameter,
                                                   std::function<void()> finished) override;
    void CommitPendingChanges() override;
    float SmoothBarAnimDuration() const override { return _smoothBarAnimDuration; }

    bool StoryHasParameters() const { return _storyHasParameters; }
    bool IsAnimating(DecideSideEffectParameter parameter) const;
    const std::vector<ParameterData>& CurrentParameters() const { return _curStoryParameters; }

    // The bloc a country's standing counts for (its name parsed ignoring case); None for any other.
    static DecideSideEffectParameter BlocOf(const std::string& countryName);

    std::vector<StoryParameterData> _storiesParameter;
    float _smoothBarAnimDuration = 0.8f;
    AssetRef<DatabaseSystem> _databaseSystem;
    Ref<DecideSideEffectUIManager> _decideSideEffectUIManager;

private:
    // An animated change waiting to be committed.
    struct Pending {
        std::function<void()> AfterAllAnimAction;
        RoutineHandle Timer;
    };

    ParameterData* Find(DecideSideEffectParameter parameter);
    const ParameterData* Find(DecideSideEffectParameter parameter) const;
    // Clamps (below at 0; above at the maximum but for the money), stores and shows the value.
    void Commit(ParameterData& parameter, int value);
    void RefreshViews(const ParameterData& parameter) const;
    void ChangeAtOnce(DecideSideEffectParameter parameter, const std::function<int(int)>& newValue,
                      std::function<void()> finished);
    void FinishAnimationOf(DecideSideEffectParameter parameter);
    void Load(int dayNumber, int storyLineIdx);
    Routine IECommitAfter(DecideSideEffectParameter parameter, float seconds);

    RunTime<std::vector<ParameterData>> _curStoryParameters;
    RunTime<bool> _storyHasParameters;
    RunTime<MainStoryName, MainStoryName::Casual> _curStory;
    RunTime<std::vector<std::unique_ptr<SmoothBar>>> _actieveSmoothBars;
    RunTime<std::map<DecideSideEffectParameter, Pending>> _pending;
};

}  // namespace vk
