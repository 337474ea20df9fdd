/*
 * Judges one day's verdicts against three designer thresholds and gives up at the first that
 * fails. The counts are looked up by the same zero-based day, which is reported to analytics one
 * higher.
 */
#include "economy/HardWorkingAchievement.h"

#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "economy/AchievementRules.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

void HardWorkingAchievement::UpdateStatus() {
    const PlayerAssetManager* assets = Assets();
    if (!assets) return;
    int day = DayOf(_dayNumber);
    if (day < 0 || day < _dayNumberTh) return;
    // A day without verdicts has no share to judge.
    if (DayEntry(assets->TotalVerificationCount(), day) <= 0) return;
    // The share alone would let one lucky verdict pass: 1 of 1 is a full share, but with a count
    // threshold of 10 it earns nothing.
    int correct = DayEntry(assets->CorrectVerificationCount(), day);
    if (assets->GetCorrectVerificationRatio(day) < _correctVerificationRatioTh) return;
    if (correct < _correctVerificationCountTh) return;
    Earn();
    const GameConfig* config = GameConfig::GetInstance();
    // The award is already earned here; test mode only keeps it out of analytics.
    if (config && config->IsTestMode) return;
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent("Achivement" + Data()->AchivementName(),
                                                 static_cast<float>(day + 1));
}

VK_TYPE(HardWorkingAchievement, BaseAchievement, _correctVerificationRatioTh, _correctVerificationCountTh,
        _dayNumberTh, _dayNumber);

}  // namespace vk
