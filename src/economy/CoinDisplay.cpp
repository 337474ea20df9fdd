/*
 * Shows the balance as text and plays the reward flight. Arriving coins raise the wallet's own
 * value, which is how the counter moves; IEStartAnimation waits for the last arrival, takes the
 * shown amount back and then calls the finish action.
 */
#include "economy/CoinDisplay.h"

#include <string>

#include "core/StringNumberConvertor.h"
#include "economy/PlayerInventory.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vk {

void CoinValueText::OnEnable() {
    if (!_coinText) _coinText = GetComponent<UIText>();
    // Fills in the balance at once, since the listener reports only later changes.
    if (PlayerInventory* wallet = PlayerInventory::GetInstance()) UpdateText(nullptr, wallet->CoinValue());
}

void CoinValueText::UpdateText(GameObject*, int newValue) {
    if (UIText* label = _coinText.Get())
        label->text = StringNumberConvertor::ConvertToNativeLanguage(std::to_string(newValue));
}

void CoinAnimation::OnEnable() {
    ShowCoins(false);
}

void CoinAnimation::Start() {
    _firstPositions.clear();
    // An empty reference still gets an entry, because both lists are read by the same index.
    for (const Ref<Transform>& coin : _coinTRList)
        _firstPositions.push_back(coin ? coin->position() : Vector3{});
}

void CoinAnimation::ShowCoins(bool shown) {
    for (const Ref<Transform>& coin : _coinTRList)
        if (coin) coin->gameObject().SetActive(shown);
}

// Makes all coins start from one point, replacing the recorded places.
void CoinAnimation::UpdateAllFirstPositions(Vector3 position) {
    _firstPositions.assign(_coinTRList.size(), position);
}

void CoinAnimation::StartAnimation(float firstDelay, float time1, float time2, int coinRewardAmount,
                                   std::function<void()> finishAction) {
    _firstDelay = firstDelay;
    _time1 = time1;
    _time2 = time2;
    _coinRewardAmount = coinRewardAmount;
    _finishAction = std::move(finishAction);
    // A running flight is stopped first; its finish action has been replaced by now and will not
    // be called.
    StopRoutine(_flight);
    _flight = StartRoutine(IEStartAnimation());
}

Routine CoinAnimation::IEStartAnimation() {
    // A flight asked for before the first frame has not recorded the start points yet.
    if (_firstPositions.size() != _coinTRList.size()) Start();
    ShowCoins(true);
    // The previous flight left the coins at the counter.
    for (std::size_t i = 0; i < _coinTRList.size(); ++i)
        if (_coinTRList[i]) _coinTRList[i]->SetPosition(_firstPositions[i]);
    co_await WaitSeconds(_firstDelay);

    const int count = static_cast<int>(_coinTRList.size());
    // Whole coins only: a reward of 100 over 6 pictures shows 16 each, 96 in total. The rest is
    // not shown, which does no harm because the shown amount is taken back.
    const int perCoin = count > 0 ? _coinRewardAmount / count : 0;
    Vector3 target = point2 ? point2->position() : Vector3{};
    if (!point2 && count > 0) Log::Error("Coin animation {}: no target for the coins", DebugName());
    _addedDuringFlight = 0;
    // The arrivals test this reference, as the component may be gone when a coin lands.
    Ref<CoinAnimation> self(this);
    for (int i = 0; i < count; ++i) {
        Transform* coin = _coinTRList[static_cast<std::size_t>(i)].Get();
        if (!coin) continue;
        // Keeps the coin's own depth and moves it in x and y only.
        Vector3 to{target.x, target.y, coin->position().z};
        Tweens::Move(*coin, to, _time2)
            .SetDelay(static_cast<float>(i) * 0.1f)
            .SetEase(Ease::InCubic)
            .OnComplete([self, perCoin] {
                PlayerInventory* wallet = PlayerInventory::GetInstance();
                if (!wallet || !self) return;
                self->_addedDuringFlight += perCoin;
                wallet->SetCoinValue(wallet->CoinValue() + perCoin);
            });
    }
    // Outlasts the last landing. With 5 coins and _time2 at 0.5, the last one starts at 0.4 and
    // lands at 0.9, while the wait is 1.2 seconds.
    co_await WaitSeconds(static_cast<float>(count) * 0.1f + _time2 + 0.2f);

    ShowCoins(false);
    // The counter only showed the reward coming in; the caller grants it for real.
    if (PlayerInventory* wallet = PlayerInventory::GetInstance(); wallet && _addedDuringFlight != 0)
        wallet->SetCoinValue(wallet->CoinValue() - _addedDuringFlight);
    _addedDuringFlight = 0;
    // Comes last, so the caller grants the reward on top of the restored balance.
    if (std::function<void()> finish = std::move(_finishAction)) finish();
}

VK_TYPE(CoinValueText, Component, _coinText);
VK_METHODS(CoinValueText, UpdateText);
VK_TYPE(CoinAnimation, Component, _coinTRList, point1, point2);

}  // namespace vk
