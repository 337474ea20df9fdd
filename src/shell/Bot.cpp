#include "shell/Bot.h"

#include "booth/MyGameManager.h"
#include "booth/PassportVerificationData.h"
#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "shell/BotPointer.h"

namespace vk {

VK_TYPE(Bot::DiscrepancyButtonData, Bot::DiscrepancyButtonData, Discrepancy, Button);
VK_TYPE(Bot::TrivialDiscrepancyButtonData, Bot::TrivialDiscrepancyButtonData, TrivialDiscrepancy, Button);
VK_TYPE(Bot, Component, _myGameManager, _timeScale, _dragFramCount, _discrepancyButtonDataList,
        _trivialDiscrepancyButtonDataList, _microphone, _nextButton, _missingPassportButton,
        _stampOpenClosePoint, _stampApprovePoint, _stampDenyPoint, _giveDocPoint);

void Bot::OnEnable() {
    const GameConfig* config = GameConfig::GetInstance();
    if (config && config->IsTestMode && config->IsBot()) Time::SetTimeScale(_timeScale);
}

PassportVerificationType Bot::ChooseVerificationType(PassportVerificationData& passportVerificationData) {
    // An integer range excludes its upper bound: 0 or 1, and 1 is denied.
    const PassportVerificationType verdict =
        Random::Range(0, 2) == 1 ? PassportVerificationType::Rejected : PassportVerificationType::Approved;
    passportVerificationData.VerificationType = verdict;
    return verdict;
}

std::vector<GameObject*> Bot::GetDiscrepancyButton(DiscrepancyType discrepancyType) const {
    std::vector<GameObject*> out;
    for (const DiscrepancyButtonData& d : _discrepancyButtonDataList)
        if (d.Discrepancy == discrepancyType) out.push_back(d.Button.Get());
    return out;
}

std::vector<GameObject*> Bot::GetTrivialDiscrepancyButton(TrivialDiscrepancyType trivialDiscrepancy) const {
    std::vector<GameObject*> out;
    for (const TrivialDiscrepancyButtonData& d : _trivialDiscrepancyButtonDataList)
        if (d.TrivialDiscrepancy == trivialDiscrepancy) out.push_back(d.Button.Get());
    return out;
}

Routine Bot::MoveCursorAndClick(Ref<GameObject> target, float delayAfterClick) {
    GameObject* go = target.Get();
    std::optional<Vector2> point = go ? BotPointer::ScreenPointOf(*go) : std::nullopt;
    if (!point) {
        Log::Warning("[Bot] cannot click {}: it is not on screen", go ? go->DebugName() : "a missing object");
    } else {
        BotPointer::Press(*point);
        co_await NextFrame();
        BotPointer::Release(*point);
        co_await NextFrame();
    }
    if (delayAfterClick > 0) co_await WaitSeconds(delayAfterClick);
}

Routine Bot::DragToPoint(Ref<GameObject> item, Vector3 destWorldPoint) {
    GameObject* go = item.Get();
    std::optional<Vector2> from = go ? BotPointer::ScreenPointOf(*go) : std::nullopt;
    std::optional<Vector2> to = BotPointer::ScreenPointOf(destWorldPoint);
    if (!from || !to) {
        Log::Warning("[Bot] cannot drag {}: it or its destination is not on screen",
                     go ? go->DebugName() : "a missing object");
        co_return;
    }
    BotPointer::Press(*from);
    co_await NextFrame();
    const int frames = std::max(1, _dragFramCount);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        BotPointer::MoveTo(*from + (*to - *from) * t);
        co_await NextFrame();
    }
    BotPointer::Release(*to);
    co_await NextFrame();
}

void Bot::CallAllPersonsWithBot() {
    Log::Info("Call All PersonsWithBot");
    StartRoutine(IECallAllPersons());
}

Routine Bot::IECallAllPersons() {
    // The microphone panel opens, and its next-person button calls the entrant.
    co_await MoveCursorAndClick(_microphone, 0);
    co_await MoveCursorAndClick(_nextButton, 0);
}

void Bot::CallOnlyNextPersonWithBot(bool approveNextPerson) {
    Log::Info("CallOnly Next PersonWithBot");
    Time::SetTimeScale(_timeScale);
    _approveNextPerson = approveNextPerson;
    _onlyNextPersonCalledWithBot = true;
    MyGameManager* day = _myGameManager ? _myGameManager.Get() : MyGameManager::GetInstance();
    if (day && !day->CurrentEntrantAtOffice) day->CallNextEntrant(false);
}

void Bot::CheckPressStampGiveBacDocs(GameObject* currentEntrantObj,
                                     PassportVerificationData* passportVerificationData) {
    _currentEntrantObj = currentEntrantObj;
    _passportVerificationData = passportVerificationData;
}

}  // namespace vk
