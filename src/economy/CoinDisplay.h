#pragma once
// The coin balance on screen: a label that follows the wallet's coin-changed channel, and the reward flight
// in which coin pictures fly one after another to the counter, which counts up as each arrives; the real
// reward is granted by the caller's completion callback, so the flight ends at the balance it started from.

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIText.h"

namespace vk {

class CoinValueText : public Component {
public:
    CoinValueText() = default;
    CoinValueText(const CoinValueText& other) : Component(other), _coinText(other._coinText) {}

    // The response of the coin-changed listener placed with the label.
    void UpdateText(GameObject* sender, int newValue);

    Ref<UIText> _coinText;

protected:
    void OnEnable() override;
};

class CoinAnimation : public Component {
public:
    CoinAnimation() = default;
    CoinAnimation(const CoinAnimation& other);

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

    std::vector<Vector3> _firstPositions;
    float _firstDelay = 0;
    float _time1 = 1;
    float _time2 = 1;
    int _coinRewardAmount = 0;
    std::function<void()> _finishAction;
    int _addedDuringFlight = 0;  // what the arrivals showed, taken back when the flight ends
    RoutineHandle _flight;
};

}  // namespace vk
