/*
 * Directs the figures on the square by giving them routes and acting when they arrive. Enabling
 * creates one arresting soldier and the day's defenders, then sends them to their places a frame
 * later. Event handlers do the rest: the next entrant may be played by the arresting soldier or by
 * the boss, whose arrival at the office raises the entering event, and the exit handler sends the
 * same figure back. Attack and bomb handlers both work on the front part of the shared _soldiers
 * list, so its order matters.
 */
#include "story/CommandCenter.h"

#include <algorithm>
#include <cmath>

#include "booth/BaseEntrantController.h"
#include "core/MathUtility.h"
#include "core/RunningMode.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/Navigation.h"
#include "story/OutsideLocationWindow.h"
#include "story/ParkableCarController.h"

namespace vk {

VK_TYPE(MilitaryUnitInDay, MilitaryUnitInDay, DayNumber, SoldierCount);
VK_TYPE(CommandCenter, Component, _outsideLocationWindow, _entrantEnteringEvent, _dayNumber,
        _militaryUnitList_MainStory, _militaryUnitList_Casual, _soldierTemplate, _spawnPoint, _rootTransform,
        _initialSoldierPositions, _arrestPosition, _fromArrestToOfficeWayPoints, _fromOfficeToArrestWayPoints,
        _bossObj, _bossCarController, _fromBossCarToOfficeWayPoints, _fromOfficeToBossCarWayPoints,
        _bossSpawnPoint, _bossSpeed, _attackerPercentage, _range, _normalSpeedCoeff);
VK_METHODS(CommandCenter, SoldierComeBackToArrestPoint, SoldierComeBackToArrestPointDelayed, OnBombExploded,
           OnTerroristAttackStarted, OnNextEntrant, OnEntrantExited);

// Rows must be sorted by day. With rows {2, 3} and {5, 6}, day 4 gives 3 and day 5 gives 6; day 0
// lies before the first row and still gets its 3.
int SoldierCountOfDay(const std::vector<MilitaryUnitInDay>& rows, int dayNumber) {
    if (rows.empty()) return 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].DayNumber > dayNumber) return i == 0 ? rows[0].SoldierCount : rows[i - 1].SoldierCount;
    return rows.back().SoldierCount;
}

int AttackerCount(int attackerPercentage, int defenders) {
    // Under the default rounding mode, 50 percent of 5 defenders is 2.5 and gives 2, while 50
    // percent of 7 is 3.5 and gives 4.
    return static_cast<int>(std::nearbyint(static_cast<double>(attackerPercentage) * defenders / 100.0));
}

void CommandCenter::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    // A player story under test uses the casual list too.
    const auto& list = mode.IsPlayerStoryUnderTest() || mode.IsCasual ? _militaryUnitList_Casual
                                                                      : _militaryUnitList_MainStory;
    if (_bossObj) _bossObj->SetActive(false);
    StopAllRoutines();
    // Started before the soldiers exist, which works because the routine waits a frame before it
    // reads them.
    StartRoutine(IEGoToPosts());
    _soldiers.clear();
    const int count = SoldierCountOfDay(list, _dayNumber ? _dayNumber->Value : 0);
    // The arresting soldier is part of the day's count but is created even when that is 0: a count
    // of 6 gives him and five defenders.
    _arrester = CreateSoldier(0);
    for (int id = 1; id < count; ++id)
        if (Navigation* soldier = CreateSoldier(id)) _soldiers.emplace_back(soldier);
}

Navigation* CommandCenter::CreateSoldier(int id) {
    if (!_soldierTemplate) {
        Log::Error("[Outside] {} has no soldier template", DebugName());
        return nullptr;
    }
    GameObject* soldier = _soldierTemplate->Instantiate(_rootTransform.Get());
    soldier->SetName("Soldier_" + std::to_string(id));
    const float dx = Random::Range(-0.5f, 0.5f);
    const float dy = Random::Range(-0.5f, 0.5f);
    // The random offset of up to half a unit each way keeps soldiers from standing on one spot.
    const Vector3 spawn = _spawnPoint ? _spawnPoint->position() : Vector3{};
    soldier->transform().SetPosition(spawn + Vector3{dx, dy, 0});
    auto* navigation = soldier->GetComponent<Navigation>();
    if (!navigation) Log::Error("[Outside] the soldier template has no Navigation");
    return navigation;
}

Routine CommandCenter::IEGoToPosts() {
    co_await NextFrame();
    if (Navigation* arrester = _arrester.Get()) arrester->Move(_arrestPosition.Get(), _normalSpeedCoeff);
    // The result is used as a list of post indexes, one per soldier. The loop ends at the shorter
    // list, so surplus defenders get no order to move and are reported below.
    const std::vector<int> posts = MathUtility::Permutate(static_cast<int>(_initialSoldierPositions.size()));
    for (std::size_t i = 0; i < _soldiers.size() && i < posts.size(); ++i) {
        Navigation* soldier = _soldiers[i].Get();
        Transform* post = _initialSoldierPositions[static_cast<std::size_t>(posts[i])].Get();
        if (!soldier || !post) continue;
        // A post with children is a route through them.
        if (!post->children().empty())
            soldier->Move(post->children(), _normalSpeedCoeff);
        else
            soldier->Move(post, _normalSpeedCoeff);
    }
    if (_soldiers.size() > posts.size())
        Log::Error("[Outside] {} defenders but only {} posts", _soldiers.size(), posts.size());
}

void CommandCenter::LateUpdate() {
    // The lowest soldier is drawn in front.
    std::vector<Navigation*> order;
    for (const Ref<Navigation>& s : _soldiers)
        if (s) order.push_back(s.Get());
    // A stable sort keeps list order for equal heights, so soldiers side by side do not swap
    // layers between frames.
    std::stable_sort(order.begin(), order.end(), [](Navigation* a, Navigation* b) {
        return a->transform().position().y < b->transform().position().y;
    });
    // With three soldiers the lowest gets order 3 and the highest 1. The arresting soldier is not
    // in the list, so his order is left alone.
    const int n = static_cast<int>(order.size());
    for (int i = 0; i < n; ++i)
        if (SpriteRenderer* sprite = order[static_cast<std::size_t>(i)]->SpriteRendererOf())
            sprite->SetSortingOrder(n - i);
}

void CommandCenter::SoldierWalkToOffice(std::function<void()> arrived) {
    Navigation* arrester = _arrester.Get();
    if (!arrester) {
        Log::Error("[Outside] no arresting soldier to send to the office");
        // The callback still runs, so whoever waits for the soldier can go on.
        if (arrived) arrived();
        return;
    }
    arrester->Move(Navigation::RouteOf(_fromArrestToOfficeWayPoints.Get()), 1, std::move(arrived));
}

void CommandCenter::SoldierComeBackToArrestPointDelayed(float delay) {
    StartRoutine(IEComeBackDelayed(delay));
}

Routine CommandCenter::IEComeBackDelayed(float delay) {
    co_await WaitSeconds(delay);
    SoldierComeBackToArrestPoint();
}

void CommandCenter::SoldierComeBackToArrestPoint() {
    if (Navigation* arrester = _arrester.Get())
        arrester->Move(Navigation::RouteOf(_fromOfficeToArrestWayPoints.Get()), 0.5f);
}

int CommandCenter::AttackerCount() const {
    // The qualifier is needed: inside the class the member's name hides the free function.
    return vk::AttackerCount(_attackerPercentage, static_cast<int>(_soldiers.size()));
}

void CommandCenter::OnTerroristAttackStarted(GameObject*, GameObject* targetObj) {
    if (!targetObj) return;
    const float x = Random::Range(_range.Min, _range.Max);
    // The cap guards the index against a percentage above 100: 150 percent of 6 defenders would be
    // 9.
    const int n = std::min(AttackerCount(), static_cast<int>(_soldiers.size()));
    // All attackers share one drawn x and are spread along y in steps of 0.2: four of them get
    // -0.4, -0.2, 0 and 0.2.
    float y = static_cast<float>(n) * -0.2f * 0.5f;
    for (int i = 0; i < n; ++i, y += 0.2f)
        if (Navigation* soldier = _soldiers[static_cast<std::size_t>(i)].Get())
            soldier->Move(&targetObj->transform(), Vector3{x, y, 0}, 1);
}

void CommandCenter::OnBombExploded() {
    // Counted as in the attack and taken from the front of the same list, so those who were sent
    // at the target are the ones who fall.
    const int n = std::min(AttackerCount(), static_cast<int>(_soldiers.size()));
    for (int i = 0; i < n; ++i)
        if (Navigation* soldier = _soldiers[static_cast<std::size_t>(i)].Get()) {
            soldier->Stop();
            if (auto* animator = soldier->GetComponentInChildren<Animator>()) animator->SetTrigger("Die");
        }
}

bool CommandCenter::IsScriptedSoldier(const NextEntrantEventData& data) {
    return data.EntrantData && data.EntrantData->HasCustomApearance &&
           data.EntrantData->CustomEntrantType == CustomApearnceType::Soldier;
}

bool CommandCenter::ComesByCar(const NextEntrantEventData& data) {
    return data.EntrantData && data.EntrantData->HasCustomApearance && data.BaseEntrantController &&
           data.BaseEntrantController->CommingWithCar;
}

void CommandCenter::OnNextEntrant(GameObject*, NextEntrantEventData data) {
    // Tested before the car, so a scripted soldier walks even if his controller says he comes by
    // car. For an entrant of neither kind nothing is done here.
    if (IsScriptedSoldier(data)) {
        if (_outsideLocationWindow) _outsideLocationWindow->ShowOutsideLocation();
        SoldierWalkToOffice([this] {
            if (_entrantEnteringEvent) _entrantEnteringEvent->Raise();
        });
    } else if (ComesByCar(data)) {
        if (_outsideLocationWindow) {
            _outsideLocationWindow->ShowOutsideLocation();
            _outsideLocationWindow->LockWindow();
        }
        if (_bossCarController)
            _bossCarController->Park([this](GameObject* sender) { OnParked(sender); }, 0);
        else
            OnParked(nullptr);
    }
}

void CommandCenter::OnParked(GameObject*) {
    if (!_bossObj) return;
    // Placed before he is shown, so he is not seen where he last stood.
    if (_bossSpawnPoint) _bossObj->transform().SetPosition(_bossSpawnPoint->position());
    _bossObj->SetActive(true);
    auto* boss = _bossObj->GetComponent<Navigation>();
    // Ends the lock that OnNextEntrant put on the window, after the entering event is raised.
    auto arrived = [this] {
        if (_entrantEnteringEvent) _entrantEnteringEvent->Raise();
        if (_outsideLocationWindow) _outsideLocationWindow->UnLockWindow();
    };
    if (boss)
        boss->Move(Navigation::RouteOf(_fromBossCarToOfficeWayPoints.Get()), _bossSpeed, arrived);
    else
        arrived();
}

void CommandCenter::OnEntrantExited(GameObject*, EntrantExitedEventData data) {
    // Repacked so that the same two tests decide on arrival and on exit. The fields are filled by
    // position, so their order must match the struct.
    const NextEntrantEventData as{data.EntrantObj, data.EntrantData, data.BaseEntrantController};
    if (IsScriptedSoldier(as)) {
        SoldierComeBackToArrestPoint();
    } else if (ComesByCar(as) && _bossObj) {
        auto* boss = _bossObj->GetComponent<Navigation>();
        // The boss is hidden before the car drives off, as if he had got in; the empty callback
        // means nothing waits for the car.
        auto gone = [this] {
            if (_bossObj) _bossObj->SetActive(false);
            if (_bossCarController) _bossCarController->DriveToFinalPoint({});
        };
        if (boss)
            boss->Move(Navigation::RouteOf(_fromOfficeToBossCarWayPoints.Get()), _bossSpeed, gone);
        else
            gone();
    }
}

}  // namespace vk
