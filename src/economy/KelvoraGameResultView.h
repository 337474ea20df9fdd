#pragma once
// The sea-border chapter's day result: no salary sheet. It checks whether the blocs have reached an ending,
// shows the day's story text chosen by conditions, offers the allocation store, and on continue warns about
// starving people, starts a war or ends the day normally.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "core/MainStoryName.h"
#include "core/Variables.h"
#include "economy/GameResultView.h"
#include "engine/assets/AssetRef.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class EndDayWarView;
class GameResultController;
class IBaseCondition;
class Image;
class RectTransform;
class ResourceAlocStoreItemData;
class SoundObject;
class TrueMoreThanCondition;
class UIText;

class KelvoraGameResultView : public ResultView {
    VK_REFLECTABLE;

public:
    enum class ShowResultMode : int {
        UseKey = 0,
        GuidePlayerAboutParamsAndShowArabAndUSAValues = 1,
        CheckWarningsParamsAndTellBreifParamsPrinciples = 2,
        ShowUSAShipsRejectedCountAtEndofDay5 = 3,
        ShowRsAllocGuide = 4,
    };
    // One candidate text of a day.
    struct ConditionalEndDayResultData {
        int Day = 0;                    // 0-based day index
        Ref<IBaseCondition> Condition;  // none: read as false (logged)
        ShowResultMode Mode = ShowResultMode::UseKey;
        ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::StraitofKelvora;
        std::string DescriptionKey;
        bool ShowDescCharByChar = false;
        bool HasTopImage = false;
        std::string TopSprite;
    };

    KelvoraGameResultView() = default;
    KelvoraGameResultView(const KelvoraGameResultView&) = default;

    void Init() override;
    void NextLevelClicked();
    void ShowContinueButton();
    void ShowRSAllocButton();
    void ShowContinueBtnDebugToolObjClicked();
    void UpdateTextMoney();
    bool ItsEndofDay6AndINBConditionIsTrue() const;

    void RsAllocItemClicked(const ResourceAlocStoreItemData& itemData, bool allocItem);
    bool hasEnoughMoneyFor(const ResourceAlocStoreItemData& itemData) const;
    void PopupNotEnoughMoney();
    void UpdateMainCatParams();
    void IncreaseTodayAllocatedItemsCount() { ++_todayAllocatedItemsCount; }
    void DecreaseTodayAllocatedItemsCount() { --_todayAllocatedItemsCount; }
    int TodayAllocatedItemsCount() const { return _todayAllocatedItemsCount; }
    int DayNumber() const { return _dayNumber ? _dayNumber->Value : 0; }

    // The ending the blocs call for on that day index; None when there is none.
    static GameEndingType EndingFor(int dayNumber, int arabia, int east, int west);
    // The text of mode 2: near-war lines (blocs at or below 40), near-domination lines (at or above 90), then
    // the principles; `nearWar` and `nearDomination` are templates with "iii" (the bloc's country) and "jjj".
    static std::string WarningsAndPrinciples(int arabia, int west, int east, const std::string& nearWar,
                                             const std::string& nearDomination, const std::string& principles,
                                             const std::string& arabiaName, const std::string& westName,
                                             const std::string& eastName);
    std::string GetEndDayResultDescription(const ConditionalEndDayResultData& data) const;
    bool WarningCheckRunning() const { return _checking; }

    std::vector<ConditionalEndDayResultData> _endDayResultDatas;
    Ref<GameObject> _rsAllocBtnObj;
    Ref<GameObject> _continueBtnObj;
    Ref<GameObject> _rsAllocObj;
    Ref<GameObject> _warObj;
    Ref<EndDayWarView> _endDayWarView;
    Ref<GameObject> _showContinueBtnDebugToolObj;
    Ref<Image> _descriptionImage;
    Ref<UIText> _descriptionTM;
    Ref<UIText> _dayNumberTextRTL;
    Ref<UIText> _moneyValueTM;
    Ref<GameResultController> _gameResultController;
    AssetRef<IntVariable> _dayNumber;
    AssetRef<StoryEndedEvent> _storyEndedEvent;
    Ref<IBaseCondition> _INBCondition;
    // Counts the western ships turned back (its pairs that hold), for the mode-3 text.
    Ref<TrueMoreThanCondition> _trueMoreThanCondition;
    float _delayBetweenLettersInSec = 0.04f;
    Ref<SoundObject> _typeMachineWriterSound;

private:
    bool CheckEndings();
    void RaiseEnding(GameEndingType ending);
    Routine IEWarningCheck();
    void StartWarningCheck();
    void StartWar(const std::string& countryKey, int battleType);

    RunTime<int> _todayAllocatedItemsCount;
    RunTime<MainStoryName, MainStoryName::StraitofKelvora> _mainStoryName;
    RunTime<bool> _checking;  // a continue already on its way
};

}  // namespace vk
