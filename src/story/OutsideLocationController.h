#pragma once
// The square in front of the booth: the queue of walkers (the front one walks to the office door when the
// next entrant is called and away again by his verdict, arrested ones are led off), the inspector's walk to
// work, the queue going home when the working time ends, and the story's outside events: the terrorist
// attack, the entrant who carries a bomb, the story character who runs and explodes, and the war.

#include <memory>

#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/CustomEntrantInQueueTemplate.h"
#include "contracts/IOutsideLocationController.h"
#include "core/FloatRange.h"
#include "core/GameEvent.h"
#include "core/MainStoryName.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class CommandCenter;
class EntrantInQueue;
class OutsideKelvoraController;
class OutsideLocationWindow;
class TerroristOperationController;

// The outside of one story (Casual: the common one).
struct StoryOutsideData {
    MainStoryName mainStory = MainStoryName::Casual;
    Ref<GameObject> outside;
};

// The day index of the base story on which the war comes.
inline constexpr int WarDayIndex = 28;

class OutsideLocationController : public Component, public IOutsideLocationController {
    VK_REFLECTABLE;

public:
    OutsideLocationController() = default;
    OutsideLocationController(const OutsideLocationController&) = default;

    void ReturnEntrant() override;
    void StartTerroristAttack() override;
    void StartWar() override;
    void StopWalkingEric() override;
    void EricWalkToOffice() override;
    void EricRunAndHasBeenExploded() override;
    void ExplodeEntrantReceivedBomb(bool isApproved) override;
    void EricComesNearOffice();
    void Escape();
    void MoveInspector();
    void AddQueuedEntrants();
    void HideEntrants();

    void OnNextEntrant(GameObject* sender, NextEntrantEventData data);
    void OnEntrantExited(GameObject* sender, EntrantExitedEventData data);
    void OnTimeFinished();
    void OnBombExploded();
    // The queue walkers' hit-damage channel.
    void OnHitDamage(GameObject* sender, GameObject* obj);
    // The terrorist's own hit-damage channel: a terrorist shot before he throws still ends the day.
    void OnTerroristHit(GameObject* sender, GameObject* obj);

    RunTime<bool> EntrantsReturn;
    bool EntrantsReturning() const override { return EntrantsReturn; }

    // ---- Read by tests and tools ----
    // The waiting walkers, front first (the one at the office is not among them).
    std::vector<EntrantInQueue*> Queue() const;
    EntrantInQueue* CurrentEntrant() const { return _currentEntrantPoint.Get(); }
    EntrantInQueue* Eric() const;
    EntrantInQueue* Inspector() const { return _inspector.Get(); }
    const std::vector<float>& Slots() const { return _points; }
    Transform* Root() const { return _rootTransform.Get(); }

protected:
    void OnEnable() override;

private:
    Routine IEWalkToOffice();
    Routine IEReturn();
    Routine IETerroristAttack();
    Routine IEExplodeEntrantReceivedBomb(bool isApproved);
    Routine IEEricRunAndHasBeenExploded();
    Routine IEWar();
    Routine IEResultTimer(float seconds);
    void StartResultTimer(float seconds);
    void CompactQueue();
    // Explosions kill without the player's hand: dead, with no hit reported.
    void KillQueueUpToOfficeExit();
    static void DieInExplosion(GameObject* figure);
    void Explode(Vector3 at);
    void LockDeclarationPanel(bool locked);
    Vector3 Relative(Vector3 world) const;
    EntrantInQueue* MakeWalker(const Ref<Prefab>& prefab, Transform* parent, Vector3 at);
    // The sea-border ships, in that chapter only.
    OutsideKelvoraController* SeaBorderShips() const;
    static bool WalksThroughTheQueue(const BaseEntrantController* controller,
                                     const std::shared_ptr<Entrant>& data);

    std::vector<StoryOutsideData> _storyOutsides;
    Ref<OutsideKelvoraController> _outsideKelvoraController;  // the sea-border chapter's ships
    Ref<CommandCenter> _commandCenter;
    Ref<TerroristOperationController> _terroristOperationController;
    Ref<OutsideLocationWindow> _outsideLocationWindow;
    std::vector<CustomEntrantInQueueTemplate> _customEntrantInQueueTemplates;
    Ref<Transform> _vehicle, _vehicleFirstPoint, _vehicleLastPoint;
    Ref<Transform> _bottomTank, _bottomTankFirstPoint, _bottomTankLastPoint;
    Ref<Transform> _middleTank, _middleTankFirstPoint, _middleTankLastPoint;
    Ref<Transform> _tankBombSpawnPoint;
    ResponseList<> _theEndEvent;
    Ref<GameEvent> _entrantEnteringEvent;
    Ref<StoryEndedEvent> _storyEndedEvent;
    Ref<Transform> _rootTransform;
    Ref<Prefab> _entrantTemplate;
    Ref<Prefab> _ericTemplate;
    Ref<Prefab> _explosionTemplate;
    Ref<Prefab> _inspectorTemplate;
    Ref<IntVariable> _currentDayNumber;
    int _entrantCountInQueue = 50;
    float _minDistanceBetweenEntrants = 0.4f;
    float _maxDistanceBetweenEntrants = 0.6f;
    FloatRange _walkToOfficeDelayRange{0.1f, 0.4f};
    Ref<Transform> _frontPointInQueue, _entrantQueueRoot, _entryOfficePoint, _exitOfficePoint,
        _fromOfficeToArrestWayPoints, _enterAlananPoint, _exitPoint, _nearOfficePoint, _ericStartRunningPoint,
        _ericExplosionPoint, _escapePoint, _ericStartWalk, _inspectorStartWalk;
    Ref<SoundObject> _attackAlarmSound, _bombSound, _vehicleSound;

    RunTime<Ref<GameObject>> _ericObj;
    RunTime<Ref<EntrantInQueue>> _inspector;
    RunTime<bool> _escaped;
    RunTime<bool> _ericCamesAtFinal;
    RunTime<bool> _storyEndRaised;
    RunTime<bool> _terroristAttackResultDue;
    RunTime<std::vector<Ref<EntrantInQueue>>> _entrantTransformList;
    RunTime<std::vector<float>> _points;
    RunTime<Ref<EntrantInQueue>> _currentEntrantPoint;
    RunTime<bool> _isTestingYourStory;
    RunTime<bool> _isCasualMode;
    RunTime<MainStoryName, MainStoryName::Ristova> _mainStoryName;
    RunTime<RoutineHandle> _walkToOfficeRoutine;
    RunTime<RoutineHandle> _resultTimer;
};

}  // namespace vk
