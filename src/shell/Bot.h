#pragma once
// The automatic test player of the booth (test mode with the automatic-player switch): it calls the day's
// entrants in turn, goes through each one's papers, declares his discrepancies, stamps a verdict drawn at
// random and hands the papers back, at an adjustable game speed. Every action is a real click or drag of
// BotPointer.

#include <vector>

#include "booth/DiscrepancyType.h"
#include "booth/IBot.h"
#include "core/BaseSingleton.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace vk {

class MyGameManager;
class PassportVerificationData;
enum class PassportVerificationType : int;

class Bot : public BaseSingleton<Bot>, public IBot {
    VK_REFLECTABLE;

public:
    struct DiscrepancyButtonData {
        DiscrepancyType Discrepancy = DiscrepancyType::None;
        Ref<GameObject> Button;
    };
    struct TrivialDiscrepancyButtonData {
        TrivialDiscrepancyType TrivialDiscrepancy = TrivialDiscrepancyType::None;
        Ref<GameObject> Button;
    };

    float TimeScale() const { return _timeScale; }

    void CallAllPersonsWithBot() override;
    void CheckPressStampGiveBacDocs(GameObject* currentEntrantObj,
                                    PassportVerificationData* passportVerificationData) override;
    bool OnlyNextPersonCalledWithBot() const override { return _onlyNextPersonCalledWithBot; }
    void SetOnlyNextPersonCalledWithBot(bool running) override { _onlyNextPersonCalledWithBot = running; }
    bool ApproveNextPerson() const override { return _approveNextPerson; }

    void CallOnlyNextPersonWithBot(bool approveNextPerson);
    // Approved or denied with equal chance, written into the verdict.
    PassportVerificationType ChooseVerificationType(PassportVerificationData& passportVerificationData);
    std::vector<GameObject*> GetDiscrepancyButton(DiscrepancyType discrepancyType) const;
    std::vector<GameObject*> GetTrivialDiscrepancyButton(TrivialDiscrepancyType trivialDiscrepancy) const;

    // The two primitives. A click moves the pointer onto the target and clicks it, then waits the delay of
    // game time; a drag presses on the object and moves it to the point over _dragFramCount frames.
    Routine MoveCursorAndClick(Ref<GameObject> target, float delayAfterClick);
    Routine DragToPoint(Ref<GameObject> item, Vector3 destWorldPoint);

protected:
    void OnEnable() override;

private:
    Routine IECallAllPersons();

    Ref<MyGameManager> _myGameManager;
    float _timeScale = 1;
    int _dragFramCount = 5;
    std::vector<DiscrepancyButtonData> _discrepancyButtonDataList;
    std::vector<TrivialDiscrepancyButtonData> _trivialDiscrepancyButtonDataList;
    Ref<GameObject> _microphone;
    Ref<GameObject> _nextButton;
    Ref<GameObject> _missingPassportButton;
    Ref<GameObject> _stampOpenClosePoint;
    Ref<GameObject> _stampApprovePoint;
    Ref<GameObject> _stampDenyPoint;
    Ref<GameObject> _giveDocPoint;

    bool _onlyNextPersonCalledWithBot = false;
    bool _approveNextPerson = false;
    Ref<GameObject> _currentEntrantObj;
    PassportVerificationData* _passportVerificationData = nullptr;
};

}  // namespace vk
