#pragma once
// The coin balance on screen: a label that follows the wallet's coin-changed channel, and the reward flight
// in which coin pictures fly one after another to the counter, which counts up as each arrives; the real
// reward is granted by the caller's completion callback, so the flight ends at the balance it started from.

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIText.h"

namespace vk {

class CoinValueText : public Component {
public:
    CoinValueText() = default;
    CoinValueText(const CoinValueText&) = default;

    // The response of the coin-changed listener placed with the label.
    void UpdateText(GameObject* sender, int newValue);

    Ref<UIText> _coinText;

protected:
    void OnEnable() override;
};

class CoinAnimation : public Component {
public:
    CoinAnimation() = default;
    CoinAnimation(const CoinAnimation&) = default;

    void StartAnimation(float firstDelay, float time1, float time2, int coinRewardAmount,
                        std::function<void()> finishAction);
    void UpdateAllFirstPositions(Vector3 position);
    bool IsPlaying() const { return _flight.IsRunning(); }

    std::vector<Ref<Transform>> _coinTRList;
    Ref<Transform> point1;
    Ref<Transform> point2;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine IEStartAnimation();
    void ShowCoins(bool shown);

    RunTime<std::vector<Vector3>> _firstPositions;
    RunTime<float> _firstDelay;
    RunTime<float, 1> _time1;
    RunTime<float, 1> _time2;
    RunTime<int> _coinRewardAmount;
    std::function<void()> _finishAction;
    RunTime<int> _addedDuringFlight;  // what the arrivals showed, taken back when the flight ends
    RunTime<RoutineHandle> _flight;
};

}  // namespace vk
