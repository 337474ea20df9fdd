/*
 * Turns the day's entrant rows into ship objects, one batch at a time, and moves them with tweens
 * as visitors come and go. Init resets the ship index and the batch counter, OnNextEntrant
 * advances the index, and AddQueuedShips replaces the whole batch when the index runs past its
 * end. The code, flag and exit calls act on whatever ship CurrentShip finds at that index. They
 * therefore do nothing until OnNextEntrant has run once after Init.
 */
#include "story/OutsideKelvoraController.h"

#include "booth/MyGameManager.h"
#include "core/EnumHelper.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "papers/EntrantCreator.h"
#include "story/EntrantInQueue.h"
#include "story/OutsideShip.h"

namespace vk {

VK_TYPE(ShipTypeData, ShipTypeData, Cat, ShipTemplate);
// The RunTime members are left out of this list, because Init, MoveInspector and AddQueuedShips
// fill them afresh.
VK_TYPE(OutsideKelvoraController, Component, ShipTypeDatabase, _shipQueueTr, _stopPoint, _inspectPoint,
        _approvePoint, _rejectPoint, _inspectorTemplate, _inspectorStartWalk, _inspectorEndWalk, _outsideRoot,
        _moveShipAnimTime, _approveRejectShipAnimTime, _ousideShipMax);
VK_METHODS(OutsideKelvoraController, Init, MoveInspector, AddQueuedShips, OnNextEntrant);

namespace {
// The gap between two hulls of the line.
constexpr float kGapBetweenShips = 0.7f;
}  // namespace

// A copy (a prefab instance) takes the designer data; the ships and the inspector belong to the day.

float OutsideKelvoraController::_moveLength() const {
    return _inspectPoint && _stopPoint ? _inspectPoint->position().x - _stopPoint->position().x : 0;
}

void OutsideKelvoraController::Init() {
    // With -1 as the start, the first OnNextEntrant raises the index to 0 and so picks the first
    // ship.
    _curShipIdx = -1;
    _AddQueuedShipsRunCount = 0;
    MoveInspector();
    const MyGameManager* manager = MyGameManager::GetInstance();
    if (manager && manager->IsDaySetUp()) {
        AddQueuedShips();
        return;
    }
    // The booth may set its day up after the outside wakes: the ships follow the day's script.
    StopAllRoutines();
    // The stop above drops a wait left by an earlier Init, so two waits cannot both build ships.
    StartRoutine(IEAddQueuedShipsOnceTheDayIsSetUp());
}

Routine OutsideKelvoraController::IEAddQueuedShipsOnceTheDayIsSetUp() {
    co_await WaitUntil([] {
        const MyGameManager* manager = MyGameManager::GetInstance();
        return manager && manager->IsDaySetUp();
    });
    // OnNextEntrant may have built the first batch during the wait. A second build here would
    // count as batch 2 and skip the first `_ousideShipMax` rows.
    if (_AddQueuedShipsRunCount == 0) AddQueuedShips();
}

void OutsideKelvoraController::MoveInspector() {
    if (!_inspectorTemplate || !_outsideRoot || !_inspectorStartWalk) {
        Log::Error("[Outside] the sea-border outside lacks its inspector or his walk points");
        return;
    }
    // Init can run again, so the previous inspector goes before a new one is made.
    if (EntrantInQueue* old = _inspector.Get()) Object::Destroy(&old->gameObject());
    GameObject* go = _inspectorTemplate->Instantiate(_outsideRoot.Get());
    go->transform().SetLocalScale({0.42f, 0.42f, 0.42f});
    go->transform().SetPosition(_inspectorStartWalk->position());
    auto* inspector = go->GetComponent<EntrantInQueue>();
    if (!inspector) {
        Log::Error("[Outside] inspector template '{}' has no EntrantInQueue", _inspectorTemplate->path());
        Object::Destroy(go);
        return;
    }
    _inspector = inspector;
    inspector->Initialize(_outsideRoot.Get());
    inspector->SetSpeedRang(0.23f, 0.24f);
    if (_inspectorEndWalk) {
        // The target is an offset from `_outsideRoot`, the same root that Initialize was given.
        const Vector3 end = _inspectorEndWalk->position() - _outsideRoot->position();
        inspector->Walk(end);
    }
}

std::vector<ECargoCat> OutsideKelvoraController::TodaysShipCategories() {
    std::vector<ECargoCat> categories;
    const MyGameManager* manager = MyGameManager::GetInstance();
    const DayContainer* day = manager ? manager->DayContainer() : nullptr;
    if (!day) return categories;
    for (const DayContainer::EntrantDataInDay& row : day->List) {
        const EntrantCreator* creator = row.EntrantCreator.Get();
        // A row without a creator still adds an entry, so that the index in this list stays equal
        // to the row number.
        categories.push_back(creator ? creator->ShipMainContainerType() : ECargoCat::Food);
    }
    return categories;
}

// The first matching entry wins. Without a match the first entry of the database stands in after
// an error is logged, and null comes back only when the database is empty.
const ShipTypeData* OutsideKelvoraController::TypeFor(ECargoCat category, std::size_t row) const {
    for (const ShipTypeData& type : ShipTypeDatabase)
        if (type.Cat == category) return &type;
    Log::Error("foundedShipData is null, shipMainContainerTypes[i]: {}, i: {}", EnumName(category), row);
    return ShipTypeDatabase.empty() ? nullptr : &ShipTypeDatabase.front();
}

void OutsideKelvoraController::AddQueuedShips() {
    const int batch = ++_AddQueuedShipsRunCount;
    const std::vector<ECargoCat> categories = TodaysShipCategories();
    for (const Ref<OutsideShip>& ship : _outsideShips)
        if (OutsideShip* s = ship.Get()) Object::Destroy(&s->RootTransform().gameObject());
    _outsideShips.clear();
    // Batches count from 1. With a maximum of 20, batch 1 takes rows 0 to 19 and batch 2 rows 20
    // to 39; with 45 rows, batch 3 stops at row 44 and batch 4 builds nothing.
    const std::size_t from = static_cast<std::size_t>(_ousideShipMax) * static_cast<std::size_t>(batch - 1);
    const std::size_t to = static_cast<std::size_t>(_ousideShipMax) * static_cast<std::size_t>(batch);
    // Holds the last ship actually placed, so a row that yields no ship leaves no hole in the
    // line.
    OutsideShip* previous = nullptr;
    for (std::size_t i = from; i < to && i < categories.size(); ++i) {
        const ShipTypeData* type = TypeFor(categories[i], i);
        if (!type || !type->ShipTemplate) {
            Log::Error("[Outside] the sea-border outside has no ship template for row {}", i);
            continue;
        }
        GameObject* go = type->ShipTemplate->Instantiate(_shipQueueTr.Get());
        auto* ship = go->GetComponentInChildren<OutsideShip>(true);
        if (!ship) {
            Log::Error("[Outside] ship template '{}' has no OutsideShip", type->ShipTemplate->path());
            Object::Destroy(go);
            continue;
        }
        ship->SetShipCode("");
        ship->HideFlag();
        Transform& root = ship->RootTransform();
        if (!previous) {
            if (_stopPoint) root.SetPosition(_stopPoint->position());
        } else {
            const Vector3 before = previous->RootTransform().position();
            // The line grows towards smaller x by the length of the ship ahead plus the gap:
            // behind a ship at x 10 with length 4, the next one lies at 10 - 4.7 = 5.3.
            root.SetPosition({before.x - (previous->Length() + kGapBetweenShips), before.y, before.z});
        }
        _outsideShips.emplace_back(ship);
        previous = ship;
    }
}

OutsideShip* OutsideKelvoraController::CurrentShip() const {
    // The negative test must come first, since -1 cast to size_t would become a huge index.
    if (_curShipIdx < 0 || static_cast<std::size_t>(_curShipIdx) >= _outsideShips.size()) return nullptr;
    return _outsideShips[static_cast<std::size_t>(_curShipIdx)].Get();
}

void OutsideKelvoraController::OnNextEntrant() {
    Log::Info("OnNextEntrant Ship");
    ++_curShipIdx;
    // The batch is used up, so the index restarts at 0 in the next one. When no rows are left the
    // list stays empty and CurrentShip gives null below.
    if (static_cast<std::size_t>(_curShipIdx) >= _outsideShips.size()) {
        _curShipIdx = 0;
        AddQueuedShips();
    }
    OutsideShip* current = CurrentShip();
    if (!current || !_inspectPoint) return;
    // One shift serves the current ship and those behind it, which keeps their gaps: with the
    // inspection point at 12 and ships at 10 and 5.3, dx is 2 and they go to 12 and 7.3. Ships
    // before the current index are left alone, as they may still be sailing off.
    const float dx = _inspectPoint->position().x - current->RootTransform().position().x;
    for (std::size_t i = static_cast<std::size_t>(_curShipIdx); i < _outsideShips.size(); ++i)
        if (OutsideShip* ship = _outsideShips[i].Get()) {
            Transform& root = ship->RootTransform();
            Tweens::Kill(root);
            Tweens::MoveX(root, root.position().x + dx, _moveShipAnimTime);
        }
}

void OutsideKelvoraController::SetCurOutsideShipCode(const std::string& shipCode) {
    if (OutsideShip* ship = CurrentShip()) ship->SetShipCode(shipCode);
}

void OutsideKelvoraController::SetCurOutsideShipFlagAndShow(const std::string& countryName) {
    OutsideShip* ship = CurrentShip();
    if (!ship) return;
    ship->SetFlag(countryName);
    ship->ShowFlag();
}

void OutsideKelvoraController::OnEntrantExited(bool isApproved) {
    OutsideShip* ship = CurrentShip();
    if (!ship) return;
    Transform& root = ship->RootTransform();
    // The ship may still be sliding in, and two tweens must not drive the same x. The index stays
    // as it is, so this remains the current ship until the next entrant.
    Tweens::Kill(root);
    if (isApproved) {
        if (_approvePoint) Tweens::MoveX(root, _approvePoint->position().x, _approveRejectShipAnimTime);
        return;
    }
    // A denied ship turns onto the line back out before it sails.
    if (_rejectPoint) {
        Vector3 at = root.position();
        at.y = _rejectPoint->position().y;
        root.SetPosition(at);
    }
    // The flip is toggled, not set, so the hull turns round whichever way its template faces.
    if (SpriteRenderer* hull = ship->ShipSR.Get()) hull->SetFlipX(!hull->flipX());
    if (_rejectPoint) Tweens::MoveX(root, _rejectPoint->position().x, _approveRejectShipAnimTime);
}

}  // namespace vk
