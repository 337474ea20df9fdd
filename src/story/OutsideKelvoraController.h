#pragma once
// The sea-border outside: a line of ships on the water, one per entrant row of the day, each hull chosen by
// the ship's main cargo. The next entrant's ship slides to the inspection point and the line follows; while
// he is at the booth his ship shows its code and flag; when he leaves it sails off to the approve side, or
// turns and sails to the reject side. An inspector walks to his post when the day begins. Ships come in
// batches of at most `_ousideShipMax`; the next batch is built at the stop point when one is used up.

#include <string>
#include <vector>

#include "contracts/IOutsideKelvoraController.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/Cargo.h"

namespace vk {

class EntrantInQueue;
class OutsideShip;
class Transform;

// The ship template of one cargo category.
struct ShipTypeData {
    ECargoCat Cat = ECargoCat::Food;
    Ref<Prefab> ShipTemplate;
};

class OutsideKelvoraController : public Component, public IOutsideKelvoraController {
    VK_REFLECTABLE;

public:
    OutsideKelvoraController() = default;
    OutsideKelvoraController(const OutsideKelvoraController&) = default;

    // The day's start: no current ship, no batch yet, the inspector walking, the first batch on the water.
    void Init();
    void MoveInspector();
    void AddQueuedShips();
    void OnNextEntrant();
    void OnEntrantExited(bool isApproved);
    void SetCurOutsideShipCode(const std::string& shipCode) override;
    void SetCurOutsideShipFlagAndShow(const std::string& countryName) override;

    // The ship now at (or bound for) the inspection point; null with none.
    OutsideShip* CurrentShip() const;
    const std::vector<Ref<OutsideShip>>& Ships() const { return _outsideShips; }
    int CurShipIdx() const { return _curShipIdx; }
    int BatchCount() const { return _AddQueuedShipsRunCount; }
    float _moveLength() const;

    std::vector<ShipTypeData> ShipTypeDatabase;  // the first entry serves a category without its own
    Ref<Transform> _shipQueueTr;
    Ref<Transform> _stopPoint;
    Ref<Transform> _inspectPoint;
    Ref<Transform> _approvePoint;
    Ref<Transform> _rejectPoint;
    Ref<Prefab> _inspectorTemplate;
    Ref<Transform> _inspectorStartWalk;
    Ref<Transform> _inspectorEndWalk;
    Ref<Transform> _outsideRoot;
    float _moveShipAnimTime = 1.5f;
    float _approveRejectShipAnimTime = 4;
    int _ousideShipMax = 20;

private:
    // The main cargo category of each entrant row of today's script, in row order.
    static std::vector<ECargoCat> TodaysShipCategories();
    const ShipTypeData* TypeFor(ECargoCat category, std::size_t row) const;
    Routine IEAddQueuedShipsOnceTheDayIsSetUp();

    RunTime<std::vector<Ref<OutsideShip>>> _outsideShips;
    RunTime<int, -1> _curShipIdx;
    RunTime<int> _AddQueuedShipsRunCount;
    RunTime<Ref<EntrantInQueue>> _inspector;
};

}  // namespace vk
