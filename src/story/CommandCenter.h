#pragma once
// The soldiers on the square in front of the booth: the day's defenders walk to their posts, one soldier
// walks to the office to arrest an entrant and back, scripted soldiers come to the booth as entrants, the
// boss comes by car, and the defenders go at a target when an attack starts and fall when a bomb explodes.
// The soldiers' own shooting and deaths belong to the booth soldiers; here a defender walks at the target
// and, when the bomb goes off, stops and plays his death.

#include <functional>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "contracts/ICommandCenter.h"
#include "core/FloatRange.h"
#include "core/GameEvent.h"
#include "core/Variables.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class Navigation;
class OutsideLocationWindow;
class ParkableCarController;

// From this 0-based day index on (until the next row), that many soldiers.
struct MilitaryUnitInDay {
    int DayNumber = 0;
    int SoldierCount = 0;
};

// The soldier count of a day: the row before the first whose day is later; the last row when none is.
int SoldierCountOfDay(const std::vector<MilitaryUnitInDay>& rows, int dayNumber);
// How many defenders attack: the percentage of them, rounded half to even.
int AttackerCount(int attackerPercentage, int defenders);

class CommandCenter : public Component, public ICommandCenter {
    VK_REFLECTABLE;

public:
    CommandCenter() = default;
    CommandCenter(const CommandCenter&) = default;

    // The arresting soldier walks to the office; `arrived` runs when he is there.
    void SoldierWalkToOffice(std::function<void()> arrived) override;
    void SoldierComeBackToArrestPointDelayed(float delay);
    void SoldierComeBackToArrestPoint();
    // The attackers walk at the target (followed as it moves) and stop short of it.
    void OnTerroristAttackStarted(GameObject* sender, GameObject* targetObj);
    // The attackers fall.
    void OnBombExploded();
    void OnNextEntrant(GameObject* sender, NextEntrantEventData data);
    void OnEntrantExited(GameObject* sender, EntrantExitedEventData data);
    void OnParked(GameObject* sender);

    const std::vector<Ref<Navigation>>& Defenders() const { return _soldiers; }
    Navigation* ArrestingSoldier() const { return _arrester.Get(); }
    int AttackerCount() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Navigation* CreateSoldier(int id);
    Routine IEGoToPosts();
    Routine IEComeBackDelayed(float delay);
    static bool IsScriptedSoldier(const NextEntrantEventData& data);
    static bool ComesByCar(const NextEntrantEventData& data);

    Ref<OutsideLocationWindow> _outsideLocationWindow;
    Ref<GameEvent> _entrantEnteringEvent;
    Ref<IntVariable> _dayNumber;
    std::vector<MilitaryUnitInDay> _militaryUnitList_MainStory;
    std::vector<MilitaryUnitInDay> _militaryUnitList_Casual;
    Ref<Prefab> _soldierTemplate;
    Ref<Transform> _spawnPoint;
    Ref<Transform> _rootTransform;
    std::vector<Ref<Transform>> _initialSoldierPositions;
    Ref<Transform> _arrestPosition;
    Ref<Transform> _fromArrestToOfficeWayPoints;
    Ref<Transform> _fromOfficeToArrestWayPoints;
    Ref<GameObject> _bossObj;
    Ref<ParkableCarController> _bossCarController;
    Ref<Transform> _fromBossCarToOfficeWayPoints;
    Ref<Transform> _fromOfficeToBossCarWayPoints;
    Ref<Transform> _bossSpawnPoint;
    float _bossSpeed = 1;
    int _attackerPercentage = 100;
    FloatRange _range{5.5f, 6.5f};
    float _normalSpeedCoeff = 0.4f;

    RunTime<std::vector<Ref<Navigation>>> _soldiers;
    RunTime<Ref<Navigation>> _arrester;
};

}  // namespace vk
