/*
 * Runs the walkers outside the office: it lines them up, sends one in for each visitor, walks him
 * off again and plays the scripted attacks. OnEnable computes the places in `_points` and fills
 * `_entrantTransformList`; IEWalkToOffice moves the front walker from that list into
 * `_currentEntrantPoint`, which the exit, shot and explosion code then reads. Walk targets are
 * offsets from `_rootTransform`, while transforms are placed in world space, so Relative sits
 * between the two. The attack and bomb sequences finish through one shared result timer, and the
 * war through `_theEndEvent`. On the sea border, visitor events are passed on to the ships as
 * well.
 */
#include "story/OutsideLocationController.h"

#include <algorithm>
#include <cmath>

#include "booth/BaseEntrantController.h"
#include "booth/MyGameManager.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/ISectionManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "story/CommandCenter.h"
#include "story/DamageableNPC.h"
#include "story/EntrantInQueue.h"
#include "story/Navigation.h"
#include "story/OutsideKelvoraController.h"
#include "story/OutsideLocationWindow.h"
#include "story/TerroristOperationController.h"

namespace vk {

VK_TYPE(StoryOutsideData, StoryOutsideData, mainStory, outside);
VK_TYPE(OutsideLocationController, Component, _storyOutsides, _outsideKelvoraController, _commandCenter,
        _terroristOperationController, _outsideLocationWindow, _customEntrantInQueueTemplates, _vehicle,
        _vehicleFirstPoint, _vehicleLastPoint, _bottomTank, _bottomTankFirstPoint, _bottomTankLastPoint,
        _middleTank, _middleTankFirstPoint, _middleTankLastPoint, _tankBombSpawnPoint, _theEndEvent,
        _entrantEnteringEvent, _storyEndedEvent, _rootTransform, _entrantTemplate, _ericTemplate,
        _explosionTemplate, _inspectorTemplate, _currentDayNumber, _entrantCountInQueue,
        _minDistanceBetweenEntrants, _maxDistanceBetweenEntrants, _walkToOfficeDelayRange, _frontPointInQueue,
        _entrantQueueRoot, _entryOfficePoint, _exitOfficePoint, _fromOfficeToArrestWayPoints,
        _enterAlananPoint, _exitPoint, _nearOfficePoint, _ericStartRunningPoint, _ericExplosionPoint,
        _escapePoint, _ericStartWalk, _inspectorStartWalk, _attackAlarmSound, _bombSound, _vehicleSound);
VK_METHODS(OutsideLocationController, ReturnEntrant, StartTerroristAttack, StartWar, StopWalkingEric,
           EricWalkToOffice, EricRunAndHasBeenExploded, ExplodeEntrantReceivedBomb, EricComesNearOffice,
           Escape, MoveInspector, AddQueuedEntrants, HideEntrants, OnNextEntrant, OnEntrantExited,
           OnTimeFinished, OnBombExploded, OnHitDamage, OnTerroristHit);

namespace {

// A lower y gives a higher order: y -1.25 becomes 12500 and y 0.5 becomes -5000. Rounding instead
// of truncating keeps a tiny float error from shifting the order by one.
int SortOrderOf(float y) {
    return static_cast<int>(std::nearbyint(y * -10000.0f));
}

// An unset point counts as the world origin, so a missing reference moves a figure to the wrong
// place instead of stopping the sequence.
Vector3 PositionOf(const Ref<Transform>& t) {
    return t ? t->position() : Vector3{};
}

void PlaySound(const Ref<SoundObject>& sound) {
    if (sound) sound->Play();
}

}  // namespace

// Only the root's position is taken off; its rotation and scale play no part.
Vector3 OutsideLocationController::Relative(Vector3 world) const {
    return world - PositionOf(_rootTransform);
}

// The parent can be the queue's own root, yet Initialize gets `_rootTransform` in each case,
// because that is the origin of the walk targets. `at` is a world position. Callers must test for
// null, which comes back without a template or without the walker component.
EntrantInQueue* OutsideLocationController::MakeWalker(const Ref<Prefab>& prefab, Transform* parent,
                                                      Vector3 at) {
    if (!prefab) {
        Log::Error("[Outside] {} lacks a walker template", DebugName());
        return nullptr;
    }
    GameObject* go = prefab->Instantiate(parent);
    go->transform().SetPosition(at);
    auto* walker = go->GetComponent<EntrantInQueue>();
    if (!walker) {
        Log::Error("[Outside] walker template '{}' has no EntrantInQueue", prefab->path());
        Object::Destroy(go);
        return nullptr;
    }
    walker->Initialize(_rootTransform.Get());
    return walker;
}

EntrantInQueue* OutsideLocationController::Eric() const {
    return _ericObj ? _ericObj->GetComponent<EntrantInQueue>() : nullptr;
}

// Gives a snapshot of plain pointers, so a caller can destroy walkers while looping. Use it at
// once and do not keep it across a wait, since the pointers do not notice a destroyed walker.
std::vector<EntrantInQueue*> OutsideLocationController::Queue() const {
    std::vector<EntrantInQueue*> out;
    for (const Ref<EntrantInQueue>& w : _entrantTransformList)
        if (w) out.push_back(w.Get());
    return out;
}

void OutsideLocationController::CompactQueue() {
    // Walkers destroyed (hidden, left the section) or dead (run over) leave the queue.
    std::erase_if(_entrantTransformList, [](const Ref<EntrantInQueue>& w) {
        // A walker whose destruction has been requested can still be reached through its Ref, so
        // the request is tested as well.
        if (!w || w->gameObject().IsDestroyRequested()) return true;
        auto* figure = w->GetComponent<BaseDamageableNPC>();
        // A walker without a damageable component counts as alive and stays in the queue.
        return figure && figure->IsDead();
    });
}

// ---- The day's square ----

void OutsideLocationController::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    _isCasualMode = mode.IsCasual;
    _mainStoryName = mode.StoryName;
    // Casual mode wins over the story name, so the ships stay out of it even when the name is that
    // of the sea border story.
    const bool seaBorder = !_isCasualMode && _mainStoryName == MainStoryName::StraitofKelvora;
    for (const StoryOutsideData& story : _storyOutsides) {
        if (!story.outside) continue;
        // The casual outside is switched on in every mode and the sea border's only in its own
        // story. Entries of other stories keep the state they have.
        if (story.mainStory == MainStoryName::Casual)
            story.outside->SetActive(true);
        else if (story.mainStory == MainStoryName::StraitofKelvora)
            story.outside->SetActive(seaBorder);
    }
    if (OutsideKelvoraController* ships = _outsideKelvoraController.Get(); ships && seaBorder) ships->Init();
    MoveInspector();
    // The story character is made once and kept inactive until a sequence needs him; a later
    // enabling finds him here and uses him again.
    if (!_ericObj && _ericTemplate) {
        if (EntrantInQueue* eric =
                MakeWalker(_ericTemplate, _rootTransform.Get(), PositionOf(_ericStartWalk))) {
            _ericObj = &eric->gameObject();
            _ericObj->SetActive(false);
        }
    }
    // These flags belong to one enabling of the square. Left set, they would suppress the next
    // flight or story end, or make the story character the one who leaves.
    EntrantsReturn = _escaped = _ericCamesAtFinal = _storyEndRaised = _terroristAttackResultDue = false;
    _currentEntrantPoint = nullptr;
    // A negative count is raised to 0 first, since the cast would turn it into an enormous size.
    _points.assign(static_cast<std::size_t>(std::max(_entrantCountInQueue, 0)), 0.0f);
    // Places are x offsets from the root, running from the front towards smaller x. With the front
    // at 2 and distances from 0.5 to 0.8, the second place falls between 1.2 and 1.5. This must be
    // done before AddQueuedEntrants, which makes one walker per place.
    for (std::size_t i = 0; i < _points.size(); ++i)
        _points[i] =
            i == 0 ? Relative(PositionOf(_frontPointInQueue)).x
                   : _points[i - 1] - Random::Range(_minDistanceBetweenEntrants, _maxDistanceBetweenEntrants);
    AddQueuedEntrants();
    if (EntrantInQueue* eric = Eric()) {
        eric->Initialize(_rootTransform.Get());
        if (SpriteRenderer* sprite = eric->Sprite())
            sprite->SetSortingOrder(SortOrderOf(PositionOf(_frontPointInQueue).y));
    }
    // Back to their first points, so that StartWar has the whole way to drive.
    for (auto [vehicle, first] :
         {std::pair{_vehicle, _vehicleFirstPoint}, std::pair{_bottomTank, _bottomTankFirstPoint},
          std::pair{_middleTank, _middleTankFirstPoint}})
        if (vehicle && first) vehicle->SetPosition(first->position());
    const int day = _currentDayNumber ? _currentDayNumber->Value : 0;
    // The war day's visitors come as soldiers or by car: the queue is not there.
    if (!_isTestingYourStory && !_isCasualMode && day == WarDayIndex) HideEntrants();
}

void OutsideLocationController::MoveInspector() {
    if (EntrantInQueue* inspector =
            MakeWalker(_inspectorTemplate, _rootTransform.Get(), PositionOf(_inspectorStartWalk))) {
        _inspector = inspector;
        inspector->Walk(Relative(PositionOf(_entryOfficePoint)));
    }
}

// Besides the set-up, IEWalkToOffice calls this when the queue has run dry, and the line is then
// filled again on the same places.
void OutsideLocationController::AddQueuedEntrants() {
    _entrantTransformList.clear();
    const int day = _currentDayNumber ? _currentDayNumber->Value : 0;
    const Vector3 front = PositionOf(_frontPointInQueue);
    const float rootX = PositionOf(_rootTransform).x;
    for (int i = 0; i < static_cast<int>(_points.size()); ++i) {
        Ref<Prefab> prefab = _entrantTemplate;
        // NumberInQueue counts from 0 and the first entry for the day and place wins. A matching
        // entry with an empty template leaves the place unfilled; it does not fall back to the
        // common one.
        for (const CustomEntrantInQueueTemplate& custom : _customEntrantInQueueTemplates)
            if (custom.Day == day && custom.NumberInQueue == i) {
                prefab = custom.Template;
                break;
            }
        // The front walker stands exactly on the front point's line and the others scatter by up
        // to 0.05, which is 500 steps of sorting order.
        const float y = front.y + (i > 0 ? Random::Range(-0.05f, 0.05f) : 0.0f);
        // The places are relative to the root, so its x is added back to get a world position.
        EntrantInQueue* walker =
            MakeWalker(prefab, _entrantQueueRoot ? _entrantQueueRoot.Get() : _rootTransform.Get(),
                       {_points[static_cast<std::size_t>(i)] + rootX, y, front.z});
        // After a skipped place the list is shorter than `_points`. IEWalkToOffice hands out
        // places by list index, so the hole closes at the next move.
        if (!walker) continue;
        // A lower walker is drawn in front.
        if (SpriteRenderer* sprite = walker->Sprite()) sprite->SetSortingOrder(SortOrderOf(y));
        _entrantTransformList.emplace_back(walker);
    }
}

void OutsideLocationController::HideEntrants() {
    // Hidden walkers are gone for the day (also those made in this very set-up, never enabled yet).
    for (EntrantInQueue* walker : Queue()) {
        // Deactivating takes the walker out of sight even if the requested destruction comes
        // later.
        walker->gameObject().SetActive(false);
        Object::Destroy(&walker->gameObject());
    }
    _entrantTransformList.clear();
}

// ---- Entrants coming and going ----

bool OutsideLocationController::WalksThroughTheQueue(const BaseEntrantController* controller,
                                                     const std::shared_ptr<Entrant>& data) {
    // An entrant who comes by car, or a scripted soldier, is brought by the command centre.
    if (controller && controller->CommingWithCar) return false;
    // The event's own data goes before the controller's entrant. With neither, the visitor is
    // taken as an ordinary one who walks.
    const Entrant* entrant = data ? data.get() : (controller ? controller->Entrant.get() : nullptr);
    return !(entrant && entrant->HasCustomApearance &&
             entrant->CustomEntrantType == CustomApearnceType::Soldier);
}

// Uses the same condition as OnEnable, so only ships that were initialised get events. Callers
// test for null in other modes.
OutsideKelvoraController* OutsideLocationController::SeaBorderShips() const {
    const bool seaBorder = !_isCasualMode && _mainStoryName == MainStoryName::StraitofKelvora;
    return seaBorder ? _outsideKelvoraController.Get() : nullptr;
}

void OutsideLocationController::OnNextEntrant(GameObject*, NextEntrantEventData data) {
    if (!WalksThroughTheQueue(data.BaseEntrantController.Get(), data.EntrantData)) return;
    // The previous routine may still be sending walkers forward from its own copy of the line.
    // Left running, it would give them places that are now out of date.
    StopRoutine(_walkToOfficeRoutine);
    _walkToOfficeRoutine = StartRoutine(IEWalkToOffice());
    if (OutsideKelvoraController* ships = SeaBorderShips()) ships->OnNextEntrant();
}

Routine OutsideLocationController::IEWalkToOffice() {
    // Dead or vanished walkers must go first, or one of them could be picked as the visitor.
    CompactQueue();
    if (_entrantTransformList.empty()) AddQueuedEntrants();
    if (_entrantTransformList.empty()) co_return;
    EntrantInQueue* front = _entrantTransformList.front().Get();
    _entrantTransformList.erase(_entrantTransformList.begin());
    // From here he is no longer in the queue, so code that handles the whole queue has to treat
    // him separately, as Escape does.
    _currentEntrantPoint = front;
    const Vector3 own = Relative(front->transform().position());
    // Only x changes on the way in. The entering event is raised on arrival, not at the start of
    // the walk.
    front->Walk({Relative(PositionOf(_entryOfficePoint)).x, own.y, own.z}, [this] {
        if (_entrantEnteringEvent) _entrantEnteringEvent->Raise();
    });
    const Vector3 frontPoint = Relative(PositionOf(_frontPointInQueue));
    // A copy, because OnHitDamage can erase from the member list during the waits below, which
    // would shift the indices. Its Refs are tested again after each wait.
    const std::vector<Ref<EntrantInQueue>> queue = _entrantTransformList;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        co_await WaitSeconds(Random::Range(_walkToOfficeDelayRange.Min, _walkToOfficeDelayRange.Max));
        EntrantInQueue* walker = queue[i].Get();
        if (!walker || i >= _points.size()) continue;
        // Read after the wait, so y and z are those the walker has now. The walker at index 0
        // takes `_points[0]`, the one at index 1 takes `_points[1]`, and so on, each one place
        // further forward.
        const Vector3 at = Relative(walker->transform().position());
        // The new front walker steps onto the front point's line; the others keep their place in depth.
        walker->Walk(i == 0 ? Vector3{_points[0], frontPoint.y, frontPoint.z}
                            : Vector3{_points[i], at.y, at.z});
    }
}

void OutsideLocationController::OnEntrantExited(GameObject*, EntrantExitedEventData data) {
    BaseEntrantController* controller = data.BaseEntrantController.Get();
    if (!WalksThroughTheQueue(controller, data.EntrantData)) return;
    // The story character, when he is today's final visitor, is the one who leaves.
    EntrantInQueue* walker = _ericCamesAtFinal && Eric() ? Eric() : _currentEntrantPoint.Get();
    if (controller && controller->EntrantIsArrasted()) {
        if (walker) {
            // The plain walk has to end before the escort route starts, or both would move the
            // same figure.
            walker->StopWalking();
            auto* escort = walker->GetComponent<Navigation>();
            if (!escort) escort = walker->gameObject().AddComponent<Navigation>();
            escort->SetSpeedCurve(AnimationCurve::EaseInOut(0, 0, 1, 0.2f));
            GameObject* led = &walker->gameObject();
            escort->Move(Navigation::RouteOf(_fromOfficeToArrestWayPoints.Get()), 0.5f,
                         [led] { led->SetActive(false); });
        }
        auto* manager = MyGameManager::GetInstance();
        // The soldier is sent back unless the next entrant is a soldier too. Without a manager he
        // is sent back as well.
        if (_commandCenter && !(manager && manager->IsNextEntrantSoldior()))
            _commandCenter->SoldierComeBackToArrestPointDelayed(4);
        // An arrest counts as a refusal for the ship, which leaves by the reject side.
        if (OutsideKelvoraController* ships = SeaBorderShips()) ships->OnEntrantExited(false);
        return;
    }
    // 0 is approval and any other value sends the walker to the exit. Without a controller the -1
    // therefore counts as a refusal.
    const int verdict = controller ? controller->VerificationType : -1;
    if (OutsideKelvoraController* ships = SeaBorderShips()) ships->OnEntrantExited(verdict == 0);
    if (!walker) return;
    if (verdict == 0) {
        // An approved walker from the queue is first set to the office exit's x, keeping his y and
        // z, and walks on from there. The story character is not moved and starts from where he
        // stands.
        if (walker == _currentEntrantPoint.Get() && !(_ericCamesAtFinal && walker == Eric())) {
            Vector3 at = walker->transform().position();
            at.x = PositionOf(_exitOfficePoint).x;
            walker->transform().SetPosition(at);
        }
        walker->Walk(Relative(PositionOf(_enterAlananPoint)));
    } else {
        walker->Walk(Relative(PositionOf(_exitPoint)));
    }
}

void OutsideLocationController::OnTimeFinished() {
    auto* manager = MyGameManager::GetInstance();
    if (manager && manager->ShouldEntrantReturnAfterFinishingTime()) ReturnEntrant();
}

void OutsideLocationController::ReturnEntrant() {
    EntrantsReturn = true;
    StartRoutine(IEReturn());
    auto* manager = MyGameManager::GetInstance();
    if (manager && manager->EricComesInFinalThisDay()) EricComesNearOffice();
}

Routine OutsideLocationController::IEReturn() {
    Log::Info("TimeFinished");
    co_await WaitSeconds(1);
    CompactQueue();
    // Each walker gets a random key and the list is sorted by it, which gives a random order: keys
    // 0.7, 0.2 and 0.5 send off the second, then the third, then the first.
    std::vector<std::pair<float, Ref<EntrantInQueue>>> shuffled;
    for (const Ref<EntrantInQueue>& w : _entrantTransformList)
        shuffled.emplace_back(Random::Range(0.0f, 1.0f), w);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, walker] : shuffled) {
        // Tested again, since a walker may be destroyed during the pauses. The pauses are short:
        // ten walkers are all on their way after 0.3 to 0.5 seconds.
        if (walker) walker->Walk(Relative(PositionOf(_exitPoint)));
        co_await WaitSeconds(Random::Range(0.03f, 0.05f));
    }
}

// ---- The story character ----

void OutsideLocationController::EricComesNearOffice() {
    if (!_ericObj) return;
    _ericObj->SetActive(true);
    if (EntrantInQueue* eric = Eric()) eric->Walk(Relative(PositionOf(_nearOfficePoint)));
}

void OutsideLocationController::StopWalkingEric() {
    if (EntrantInQueue* eric = Eric()) eric->StopWalking();
}

void OutsideLocationController::EricWalkToOffice() {
    Log::Info("EricWalkToOffice");
    // Set even when he does not exist. OnEntrantExited then falls back to the current walker,
    // because Eric gives null.
    _ericCamesAtFinal = true;
    if (!_ericObj) return;
    _ericObj->SetActive(true);
    if (EntrantInQueue* eric = Eric())
        eric->Walk(Relative(PositionOf(_entryOfficePoint)), [this] {
            // The entering event goes out before the window is hidden, both only once he has
            // arrived.
            if (_entrantEnteringEvent) _entrantEnteringEvent->Raise();
            if (_outsideLocationWindow) _outsideLocationWindow->HideOutsideLocation();
        });
}

// ---- Flight and shots ----

void OutsideLocationController::Escape() {
    // The visitor who has left the queue only gets a delayed change of speed and no new target
    // here, while the queued walkers are sent to the escape point.
    if (EntrantInQueue* current = _currentEntrantPoint.Get()) current->SetCurrentSpeedToEscapeDelayed(1.2f);
    const Vector3 escape = Relative(PositionOf(_escapePoint));
    for (EntrantInQueue* walker : Queue()) walker->Escape(escape);
    if (_ericCamesAtFinal)
        if (EntrantInQueue* eric = Eric()) eric->SetCurrentSpeedToEscapeDelayed(1.2f);
}

void OutsideLocationController::OnHitDamage(GameObject*, GameObject* obj) {
    auto* figure = obj ? obj->GetComponent<DamageableNPC>() : nullptr;
    // A hit that does not kill changes nothing: no flight and no story end.
    if (!figure || !figure->IsDead()) return;
    // The body is dropped from both places that hold walkers, so a later exit, flight or move up
    // the line does not pick it.
    if (_currentEntrantPoint && &_currentEntrantPoint->gameObject() == obj) _currentEntrantPoint = nullptr;
    std::erase_if(_entrantTransformList,
                  [obj](const Ref<EntrantInQueue>& w) { return !w || &w->gameObject() == obj; });
    if (!_escaped) {
        _escaped = true;
        Escape();
    }
    // The story ends once, however many walkers are shot.
    if (_storyEndRaised) return;
    // Set before the event is raised, so a further kill during its handling cannot raise it twice.
    _storyEndRaised = true;
    StoryEndedEventData data;
    data.GameEndingType = GameEndingType::PlayerKilledEntrant;
    if (_storyEndedEvent)
        _storyEndedEvent->Raise(&gameObject(), data);
    else
        Log::Error("[Outside] {} has no story-ended channel", DebugName());
}

void OutsideLocationController::OnTerroristHit(GameObject*, GameObject*) {
    // Counts only between the start of the operation and the result. Each hit starts the 8 seconds
    // again, so hits at seconds 0 and 5 bring the result at second 13.
    if (_terroristAttackResultDue) StartResultTimer(8);
}

void OutsideLocationController::OnBombExploded() {
    PlaySound(_bombSound);
}

void OutsideLocationController::DieInExplosion(GameObject* figure) {
    if (!figure) return;
    if (auto* npc = figure->GetComponent<BaseDamageableNPC>()) {
        // Dead now, so a later shot at the body cannot count as the player killing an entrant.
        npc->MarkDead();
        npc->DoTakeDamage();
    }
    // The walk is separate from the damage, so it is stopped here or the body would go on to its
    // target.
    if (auto* walker = figure->GetComponent<EntrantInQueue>()) walker->StopWalking();
}

void OutsideLocationController::KillQueueUpToOfficeExit() {
    const float exitX = PositionOf(_exitOfficePoint).x;
    // The queue stretches towards smaller x, so this takes the walkers on the line and spares
    // those past the exit. With the exit at 3, walkers at 2.1 and 3 die and one at 3.4 lives. The
    // dead stay in the list until CompactQueue next runs.
    for (EntrantInQueue* walker : Queue())
        if (walker->transform().position().x <= exitX) DieInExplosion(&walker->gameObject());
}

void OutsideLocationController::Explode(Vector3 at) {
    // Picture and sound do not depend on each other: without a template the bomb is still heard.
    if (_explosionTemplate)
        _explosionTemplate->Instantiate(_rootTransform.Get())->transform().SetPosition(at);
    PlaySound(_bombSound);
}

void OutsideLocationController::LockDeclarationPanel(bool locked) {
    // Each sequence that locks the panel has to unlock it on its way out, since nothing else here
    // does so. Without a panel the call has no effect.
    if (auto* panel = FindSceneService<IDiscrepancyDeclarationActivator>()) panel->SetLockPanel(locked);
}

// ---- Result timer ----

void OutsideLocationController::StartResultTimer(float seconds) {
    // All sequences share this one timer. A new start replaces the running one, so the section
    // changes once, after the latest start.
    StopRoutine(_resultTimer);
    _resultTimer = StartRoutine(IEResultTimer(seconds));
}

Routine OutsideLocationController::IEResultTimer(float seconds) {
    co_await WaitSeconds(seconds);
    // Cleared before the section changes, so that a late hit cannot start another countdown.
    _terroristAttackResultDue = false;
    if (auto* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::ResultSection);
    else
        Log::Error("[Outside] no section manager: the day's result cannot be shown");
}

// ---- Scripted sequences ----

void OutsideLocationController::StartTerroristAttack() {
    StartRoutine(IETerroristAttack());
}

Routine OutsideLocationController::IETerroristAttack() {
    PlaySound(_attackAlarmSound);
    if (_outsideLocationWindow) _outsideLocationWindow->ShowOutsideLocation();
    Escape();
    co_await WaitSeconds(2);
    // Set before the operation starts, so hits during its start already count. Hits in the two
    // seconds before do not.
    _terroristAttackResultDue = true;
    const int day = _currentDayNumber ? _currentDayNumber->Value : 0;
    BaseTerroristOperation* operation =
        _terroristOperationController ? _terroristOperationController->FindTerroristOperation(day) : nullptr;
    if (!operation) {
        Log::Error("[Outside] no terrorist operation for day {}: the day ends without one", day);
        // The countdown still has to run without an operation, or nothing here would lead the
        // attack to the day's result.
        StartResultTimer(8);
        co_return;
    }
    operation->StartTerroristOperation([this] { StartResultTimer(8); });
}

void OutsideLocationController::ExplodeEntrantReceivedBomb(bool isApproved) {
    StartRoutine(IEExplodeEntrantReceivedBomb(isApproved));
}

Routine OutsideLocationController::IEExplodeEntrantReceivedBomb(bool isApproved) {
    if (_outsideLocationWindow) {
        _outsideLocationWindow->ShowOutsideLocation();
        _outsideLocationWindow->LockWindow();
    }
    LockDeclarationPanel(true);
    co_await WaitSeconds(isApproved ? 12.0f : 8.0f);
    // Read after the wait, because the visitor may have been shot or replaced meanwhile. With
    // none, the blast goes to the office entry.
    EntrantInQueue* current = _currentEntrantPoint.Get();
    // Only the picture is switched off. The object must remain, since its position places the
    // blast and the command centre may be handed the object itself.
    if (current && current->Sprite()) current->Sprite()->SetEnabled(false);
    // After an approval the queue flees and nobody in it is killed. After a refusal the walkers up
    // to the office exit die, and the command centre is given the visitor as the attack's figure.
    if (isApproved) {
        if (_commandCenter) _commandCenter->OnBombExploded();
        Escape();
    } else {
        KillQueueUpToOfficeExit();
        if (_commandCenter && current)
            _commandCenter->OnTerroristAttackStarted(&gameObject(), &current->gameObject());
    }
    Explode(current ? current->transform().position() : PositionOf(_entryOfficePoint));
    LockDeclarationPanel(false);
    if (_outsideLocationWindow) _outsideLocationWindow->UnLockWindow();
    StartResultTimer(6.5f);
}

void OutsideLocationController::EricRunAndHasBeenExploded() {
    StartRoutine(IEEricRunAndHasBeenExploded());
}

Routine OutsideLocationController::IEEricRunAndHasBeenExploded() {
    LockDeclarationPanel(true);
    if (_outsideLocationWindow) {
        _outsideLocationWindow->ShowOutsideLocation();
        _outsideLocationWindow->LockWindow();
    }
    if (_ericObj) {
        _ericObj->SetActive(true);
        // The local position is copied as it is, so the start point must have the same parent as
        // the story character, which is `_rootTransform`.
        if (_ericStartRunningPoint)
            _ericObj->transform().SetLocalPosition(_ericStartRunningPoint->localPosition());
        if (EntrantInQueue* eric = Eric()) eric->Escape(Relative(PositionOf(_nearOfficePoint)));
    }
    co_await WaitSeconds(4);
    Explode(PositionOf(_ericExplosionPoint));
    // The visitor at the office vanishes with the blast, though the bomb goes off at the explosion
    // point and not at his place.
    EntrantInQueue* current = _currentEntrantPoint.Get();
    if (current && current->Sprite()) current->Sprite()->SetEnabled(false);
    KillQueueUpToOfficeExit();
    DieInExplosion(_ericObj.Get());
    // Comes after DieInExplosion, so the command centre is handed a figure that is already marked
    // dead.
    if (_commandCenter && _ericObj) _commandCenter->OnTerroristAttackStarted(&gameObject(), _ericObj.Get());
    LockDeclarationPanel(false);
    if (_outsideLocationWindow) _outsideLocationWindow->UnLockWindow();
    StartResultTimer(5);
}

void OutsideLocationController::StartWar() {
    StartRoutine(IEWar());
}

// Each drive takes 5 seconds. The vehicle starts at second 0, the bottom tank at 3 and the middle
// tank at 6, which arrives at 11, just as the sound stops. The blast follows at 14.5.
Routine OutsideLocationController::IEWar() {
    if (_outsideLocationWindow) {
        _outsideLocationWindow->ShowOutsideLocation();
        _outsideLocationWindow->LockWindow();
    }
    PlaySound(_vehicleSound);
    auto drive = [](const Ref<Transform>& vehicle, const Ref<Transform>& last) {
        // Takes the end point's local x, so a vehicle and its end point need the same parent.
        // Linear easing keeps the speed even from start to stop.
        if (vehicle && last) Tweens::LocalMoveX(*vehicle, last->localPosition().x, 5).SetEase(Ease::Linear);
    };
    drive(_vehicle, _vehicleLastPoint);
    co_await WaitSeconds(3);
    drive(_bottomTank, _bottomTankLastPoint);
    co_await WaitSeconds(3);
    if (_commandCenter && _middleTank)
        _commandCenter->OnTerroristAttackStarted(&gameObject(), &_middleTank->gameObject());
    drive(_middleTank, _middleTankLastPoint);
    co_await WaitSeconds(5);
    if (_vehicleSound) _vehicleSound->Stop();
    co_await WaitSeconds(3.5f);
    Explode(PositionOf(_tankBombSpawnPoint));
    // The shake has no z part, so the camera keeps its depth.
    if (Camera* camera = Camera::main()) Tweens::ShakePosition(camera->transform(), 0.5f, {1, 1, 0});
    if (_outsideLocationWindow) _outsideLocationWindow->UnLockWindow();
    // No result timer runs here: the war ends by this event and does not go to the result section
    // itself.
    _theEndEvent.Invoke();
}

}  // namespace vk
