/*
 * Lets the player drag papers that exist as pairs, a closed form on the counter at the left and an
 * opened form on the desk at the right, tied together by their names. Update runs the drag: a
 * press picks a form and its twin, holding moves the form and swaps the two at the dividing line,
 * and release hands it to the entrant, corrects its place and lets it drop. Changes announced by
 * others arrive in AddOrRemovePaper, which also starts the slide and fall animations. Two depth
 * stacks, one for each side, hold the drawing order, and SortGmArray applies it. OnEnable has to
 * measure the view first, because the side tests rest on its results.
 */
#include "desk/DragManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "contracts/IItemInteractable.h"
#include "core/RunningMode.h"
#include "desk/CameraAdjuster.h"
#include "desk/DraggableSound.h"
#include "desk/ItemChange.h"
#include "desk/ItemComponent.h"
#include "desk/MainDocumentItem.h"
#include "desk/PassportView.h"
#include "desk/RootLink.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/object/SceneQuery.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

namespace vk {

VK_TYPE(DraggableSound, Component, SoundType);
VK_TYPE(RootLink, Component, RootObj);
VK_TYPE(SpawnItemOnDeskData, SpawnItemOnDeskData, StartDay, AllDaydAfterStartDay, DaysAfterStartDay,
        RightDeskObj, RightDeskObjFirstPoint, LeftDeskObj, LeftDeskObjFirstPoint);
VK_TYPE(FirstSpawnItemsStory, FirstSpawnItemsStory, MainStoryName, Items);
VK_TYPE(DragManager, Component, _storyFirstSpawnItemsList, _itemsChangedEvent, _passportModifierSystem,
        _weapon, _refBookInitialPoint, _invisiblePoint, booth_pad_point, start_animate_point,
        end_animate_point, _smallDocForDropPoint, camera_for_raycasting, wall_bg_sr, _closedRefBook,
        right_start_sorting_z, right_z_sorting_gap, left_start_sorting_z, left_z_sorting_gap,
        _widthRatioTreshold, _heightRatioTreshold, _dayNumber, _dayNumberPassportModifierSystemActivated,
        _dayNumberPassportModifierSystemDeactivated, _draggableSoundDataBase, _ChoosePaperSound,
        _DraggingPaperSound, _UpPaperSound);
VK_METHODS(DragManager, SetDragActivation, AddOrRemovePaper, DestroyItem, ReturnPrevParent, BringToTop);

namespace {

// Depth of a dragged passport while the pointer is over the open modifier device, in place of its
// sorted depth.
constexpr float kPassportOverModifierZ = -8.75f;

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Keeps z, because depth belongs to the sorting and moves across the desk must not disturb it.
void SetXY(Transform& t, float x, float y) {
    Vector3 p = t.position();
    t.SetPosition({x, y, p.z});
}

// The search goes on behind the inserted text, so a replacement that contains the searched word
// cannot loop forever.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The world box of a form's collider: a box first, else a polygon, else a circle.
bool ColliderBounds(const GameObject& form, Bounds& out) {
    const Collider2D* c = form.GetComponent<BoxCollider2D>();
    if (!c) c = form.GetComponent<PolygonCollider2D>();
    if (!c) c = form.GetComponent<CircleCollider2D>();
    // The last resort is a collider on a child. With none at all, out stays untouched and the
    // release corrections leave the form where it is.
    if (!c) c = form.GetComponentInChildren<Collider2D>();
    if (!c) return false;
    out = c->bounds();
    return true;
}

MainStoryName RunningStory() {
    return RunningMode::Current().StoryName;
}

}  // namespace

// The start day itself counts when the all-days flag is set; without the flag the day must be
// listed. With StartDay 3 and only day 5 listed, days 3 and 4 give false and 5 gives true; with
// the flag, 3 and later give true.
bool SpawnItemOnDeskData::IsPlacedOn(int day) const {
    if (day < StartDay) return false;
    if (AllDaydAfterStartDay) return true;
    return std::find(DaysAfterStartDay.begin(), DaysAfterStartDay.end(), static_cast<Days>(day)) !=
           DaysAfterStartDay.end();
}

// "pass_closed_7" becomes "pass_opened_7", and a second call gives the first name back. Exchanging
// directly would turn "closed" into "opened" and at once back into "closed". A name with neither
// word is returned unchanged.
std::string DragManager::PairName(const std::string& name) {
    // A placeholder keeps the two exchanges apart.
    std::string out = name;
    ReplaceAll(out, "closed", "\x01");
    ReplaceAll(out, "opened", "closed");
    ReplaceAll(out, "\x01", "opened");
    return out;
}

// The side is read from the name alone, so renaming a form can change where it may be picked up.
bool DragManager::IsCounterForm(const GameObject& form) {
    return Contains(form.name(), "closed");
}

GameObject* DragManager::FindByName(const std::string& name) {
    return GameObject::Find(name);
}

// Right end of the counter in world units, with the pad point as its left end: a pad at -9 and a
// counter 6 wide give -3. OnEnable keeps the same line in pixels in diving_line_x.
float DragManager::DividingLineWorldX() const {
    return (booth_pad_point ? booth_pad_point->position().x : 0.f) + left_side_width;
}

// Compared by name and not by object, so another object with the reference book's name counts too.
bool DragManager::IsRefBook(const GameObject& form) const {
    return _closedRefBook && form.name() == _closedRefBook->name();
}

// The depth is the distance from the camera to the wanted plane. The drag passes dist, so the
// point lies on the plane where the form was picked up.
Vector3 DragManager::MouseWorldPoint(Vector3 mouse, float depth) const {
    return camera_for_raycasting->ScreenToWorldPoint({mouse.x, mouse.y, depth});
}

// Runs at each enabling: it measures the view, empties the stacks and lays out the day's items
// again. Dragging stays off until SetDragActivation turns it on.
void DragManager::OnEnable() {
    dragActivation = false;
    _draggingPaperSoundPlayed = false;
    if (!camera_for_raycasting) camera_for_raycasting = Camera::main();
    if (camera_for_raycasting) {
        Vector2 view = MeasureView(*camera_for_raycasting);
        w = view.x;
        h = view.y;
    } else {
        Log::Error("[Desk] {} has no camera: nothing can be dragged", DebugName());
    }
    if (wall_bg_sr) {
        Bounds b = wall_bg_sr->bounds();
        left_side_width = b.max().x - b.min().x;
    }
    // Turns the counter's world width into pixels: 6 units of a view 18 wide, on a screen 1920
    // wide, give 640. Without a measured view the line is 0, and no pointer on the screen counts
    // as left.
    diving_line_x = w > 0 ? left_side_width / w * static_cast<float>(Screen::width()) : 0.f;
    is_new_touch = true;
    prev_sorting_state = SortingState::None;
    // The marker is made once and reused at later enablings. Both stacks are filled with it before
    // the first items are announced, so those items enter fresh stacks.
    if (!empty_gm_for_sorting) {
        GameObject* marker = GameObject::Create("empty_gm_for_sorting", &transform());
        empty_gm_for_sorting = marker;
    }
    r_sorted_gm.Fill(empty_gm_for_sorting.Get());
    l_sorted_gm.Fill(empty_gm_for_sorting.Get());
    Log::Info("mainstory: {}", MainStoryNameText(RunningStory()));
    // The order matters: removal covers the items of every story, the running one included, so
    // today's items must be put out afterwards.
    RemoveFirstSpawnItems();
    PutFirstSpawnItems();
}

// Without a channel the manager calls its own handler directly, so its stacks still follow the
// change.
void DragManager::RaiseItemsChanged(std::vector<ItemChangedData> changes) {
    if (ItemsChangedGameEvent* e = _itemsChangedEvent.Get())
        e->Raise(&gameObject(), std::move(changes));
    else
        AddOrRemovePaper(&gameObject(), std::move(changes));
}

void DragManager::RemoveFirstSpawnItems() {
    for (const auto& story : _storyFirstSpawnItemsList) {
        Log::Info("story: {}, firstSpawnItems.Count: {}", MainStoryNameText(story.MainStoryName),
                  story.Items.size());
        for (const auto& item : story.Items) {
            RaiseItemsChanged({ItemChange(item.RightDeskObj, ItemChangeType::Removed, false),
                               ItemChange(item.LeftDeskObj, ItemChangeType::Removed, true)});
            if (item.RightDeskObj) item.RightDeskObj->SetActive(false);
            if (item.LeftDeskObj) item.LeftDeskObj->SetActive(false);
        }
    }
}

// A story without an entry in the list puts nothing on the desk.
void DragManager::PutFirstSpawnItems() {
    MainStoryName story = RunningStory();
    auto found = std::find_if(_storyFirstSpawnItemsList.begin(), _storyFirstSpawnItemsList.end(),
                              [&](const FirstSpawnItemsStory& s) { return s.MainStoryName == story; });
    if (found == _storyFirstSpawnItemsList.end()) return;
    Log::Info("MainStoryName: {}, curStoryFirstSpawnItems.Items.Count: {}", MainStoryNameText(story),
              found->Items.size());
    int d = Today();
    for (const auto& item : found->Items) {
        bool contains = std::find(item.DaysAfterStartDay.begin(), item.DaysAfterStartDay.end(),
                                  static_cast<Days>(d)) != item.DaysAfterStartDay.end();
        Log::Info(
            "item name: {}, reachedStartDay: {}, allDaysAfterStartDay: {}, containThisDayAfterStartDay: {}",
            item.RightDeskObj ? item.RightDeskObj->name() : std::string("(none)"), d >= item.StartDay,
            item.AllDaydAfterStartDay, contains);
        // No removal is announced for these items here; OnEnable has already done that through
        // RemoveFirstSpawnItems.
        if (!item.IsPlacedOn(d)) {
            if (item.RightDeskObj) item.RightDeskObj->SetActive(false);
            if (item.LeftDeskObj) item.LeftDeskObj->SetActive(false);
            continue;
        }
        for (auto [form, point] : {std::pair{item.RightDeskObj, item.RightDeskObjFirstPoint},
                                   std::pair{item.LeftDeskObj, item.LeftDeskObjFirstPoint}}) {
            if (!form) continue;
            // The form is placed before it is switched on, so it does not appear at its old spot.
            // The change raised after the loop puts it into its stack.
            if (point) form->transform().SetPosition(point->position());
            form->SetActive(true);
        }
        RaiseItemsChanged({ItemChange(item.RightDeskObj, ItemChangeType::Added, false),
                           ItemChange(item.LeftDeskObj, ItemChangeType::Added, true)});
    }
}

// Ends a running drag at once, without the hand-over, the corrections or the drop of a release. As
// the touch counts as new again, a button still held down can pick a form in the next Update once
// dragging is on.
void DragManager::SetDragActivation(bool _active) {
    dragActivation = _active;
    dragging = false;
    is_new_touch = true;
}

// Works by setting paper and pair_paper, the members a drag uses too, and clearing the sorting
// state, since SortPapers would otherwise return early on a repeated state. A missing twin is
// logged and the form itself is still sorted.
void DragManager::BringToTop(GameObject* paperObj) {
    if (!paperObj) return;
    paper = paperObj;
    prev_sorting_state = SortingState::None;
    pair_paper = FindByName(PairName(paperObj->name()));
    paperObj->transform().SetAsLastSibling();
    if (pair_paper)
        pair_paper->transform().SetAsLastSibling();
    else
        Log::Warning("[Desk] BringToTop: {} has no twin", paperObj->name());
    if (IsCounterForm(*paperObj))
        SortPapers(Area::Left, Area::Left);
    else
        SortPapers(Area::Right, Area::Right);
}

void DragManager::Update() {
    if (!camera_for_raycasting) return;
    Vector3 mouse = Input::mousePosition();
    // is_new_touch lets a held button count once. It is cleared even when nothing is hit, so
    // sliding onto a paper with the button down does not pick it up.
    if (dragActivation && Input::GetMouseButton(0) && is_new_touch) {
        is_new_touch = false;
        // From here on this flag tells which side the held form is on; ManagePaperOnDragging
        // updates it at every crossing.
        start_drag_from_left = mouse.x < diving_line_x;
        // A point query under the pointer; the entrant behind the counter is not something to pick up.
        Ray ray = camera_for_raycasting->ScreenPointToRay({mouse.x, mouse.y});
        int mask = LayerMask::DefaultRaycastLayers & ~(1 << LayerMask::NameToLayer("Entrant"));
        Collider2D* hit = Physics2D::OverlapPoint({ray.origin.x, ray.origin.y}, mask);
        if (hit && (hit->CompareTag("draggable") || hit->CompareTag("passport")))
            ManagePaperOnHit(&hit->gameObject());
    }
    if (dragging && Input::GetMouseButton(0)) ManagePaperOnDragging(mouse);
    if (Input::GetMouseButtonUp(0)) ManagePaperOnRelease(mouse);
}

void DragManager::ManagePaperOnHit(GameObject* hitObj) {
    if (!hitObj) {
        Log::Warning("hitObj is null, ManagePaperOnHit");
        return;
    }
    GameObject* picked = hitObj;
    // The collider may sit on a part of the form; the link leads to the object that is really
    // moved. The tag is read from the part that was hit, the PassportView from the linked object.
    if (auto* link = hitObj->GetComponent<RootLink>(); link && link->RootObj) picked = link->RootObj.Get();
    _isPassport = false;
    if (hitObj->CompareTag("passport")) {
        auto* view = picked->GetComponent<PassportView>();
        _isPassport = view != nullptr;
        int d = Today();
        // The first day is included and the last is not: activated on 5 and deactivated on 9 means
        // days 5 to 8. If either value is not assigned, no day counts.
        bool modifierDay = _dayNumberPassportModifierSystemActivated &&
                           _dayNumberPassportModifierSystemDeactivated &&
                           d >= _dayNumberPassportModifierSystemActivated->Value &&
                           d < _dayNumberPassportModifierSystemDeactivated->Value;
        if (view && modifierDay) _passportBgMesh = view->BgMesh;
    }
    Vector3 mouse = Input::mousePosition();
    bool left = mouse.x < diving_line_x;
    if (IsCounterForm(*picked) != left) return;  // a form is only picked on its own side
    GameObject* twin = FindByName(PairName(picked->name()));
    picked->transform().SetAsLastSibling();
    if (!twin) {
        Log::Warning("[Desk] {} has no twin and cannot be dragged", picked->name());
        return;
    }
    twin->transform().SetAsLastSibling();
    // A slide or drop still running would pull the form away from the pointer.
    StopPlacing(*picked);
    StopPlacing(*twin);
    paper = picked;
    pair_paper = twin;
    // Cleared so that the sort below really lifts this form, even when the last sort was on the
    // same side.
    prev_sorting_state = SortingState::None;
    if (left)
        SortPapers(Area::Left, Area::Left);
    else
        SortPapers(Area::Right, Area::Right);
    _choosePaperMousePosition = mouse;
    // Taken after sorting, which may have changed the form's depth. The offset keeps the grip: a
    // form at x 4 taken at 3.5 stays 0.5 to the right of the pointer.
    dist = picked->transform().position().z - camera_for_raycasting->transform().position().z;
    offset = picked->transform().position() - MouseWorldPoint(mouse, dist);
    if (_weapon) _weapon->Put();
    dragging = true;
    SetupSounds();
    if (hasDraggableSound && _draggableSoundData.HasChooseSound)
        Play(_ChoosePaperSound, _draggableSoundData.ChooseSound);
}

// The flag is cleared first, so a form without sounds does not inherit those of the form dragged
// before it. The entry is copied and serves the whole drag.
void DragManager::SetupSounds() {
    hasDraggableSound = false;
    auto* kind = paper ? paper->GetComponent<DraggableSound>() : nullptr;
    if (!kind || kind->SoundType == DraggableSoundType::None || !_draggableSoundDataBase) return;
    const DraggableSoundData* entry = _draggableSoundDataBase->Find(kind->SoundType);
    if (!entry) return;
    hasDraggableSound = true;
    _draggableSoundData = *entry;
}

// Without a sound of its own the player plays what it already holds.
void DragManager::Play(const Ref<SoundObject>& player, const Ref<SoundData>& sound) const {
    if (!player) return;
    if (sound) player->SetSoundData(sound.Get());
    player->Play();
}

void DragManager::ManagePaperOnDragging(Vector3 mouse) {
    _curMouseWorldPoint = MouseWorldPoint(mouse, dist);
    if (!paper && !pair_paper) {
        Log::Warning("paper and pair_paperis null, #ManagePaperOnDragging#");
        return;
    }
    if (!pair_paper) {
        Log::Warning("pair_paper is null and paper.name: {}#, ManagePaperOnDragging#", paper->name());
        return;
    }
    if (!paper) {
        Log::Warning("pair is null and pair_paper.name: {}#, ManagePaperOnDragging#", pair_paper->name());
        return;
    }
    bool left = mouse.x < diving_line_x;
    Vector3 to = _curMouseWorldPoint + offset;
    // While the pointer stays on the form's side, the form follows it with the offset from the
    // pick-up. The modifier is checked on the desk side only.
    if (start_drag_from_left && left) {
        SetXY(paper->transform(), to.x, to.y);
        SortPapers(Area::Left, Area::Left);
    } else if (!start_drag_from_left && !left) {
        SetXY(paper->transform(), to.x, to.y);
        SortPapers(Area::Right, Area::Right);
        HandlePassportModifier(_curMouseWorldPoint, false);
    } else {
        // Crossing the line: the held form is parked and its twin goes on under the pointer.
        if (_invisiblePoint) paper->transform().SetPosition(_invisiblePoint->position());
        float padX = booth_pad_point ? booth_pad_point->position().x : 0.f;
        // Maps the pointer by its share of the screen: with the pad at -9 and a view 18 wide,
        // pixel 960 of 1920 gives x 0. The height is counted from world y 0.
        SetXY(pair_paper->transform(), padX + w * mouse.x / static_cast<float>(Screen::width()),
              h * mouse.y / static_cast<float>(Screen::height()));
        // Must run before the swap: SortPapers adds pair_paper to the new side and takes paper off
        // the old one.
        if (start_drag_from_left)
            SortPapers(Area::Left, Area::Right);
        else
            SortPapers(Area::Right, Area::Left);
        // The twin is now the held form and its side is recorded, so the next frame takes one of
        // the plain branches. The old offset belonged to the other form; the twin was centred on
        // the pointer.
        std::swap(paper, pair_paper);
        start_drag_from_left = left;
        offset = {};
    }
    if (hasDraggableSound && _draggableSoundData.HasDraggingSound && !_draggingPaperSoundPlayed) {
        Vector3 moved = mouse - _choosePaperMousePosition;
        // Compares the squared distance from the press point, so a pointer at rest stays silent
        // and a move of one pixel is enough. The flag then limits the sound to once per drag.
        if (moved.x * moved.x + moved.y * moved.y >= 1e-10f) {
            Play(_DraggingPaperSound, _draggableSoundData.DraggingSound);
            _draggingPaperSoundPlayed = true;
        }
    }
    Transform& held = paper->transform();
    // Keeps a form on the counter from being pulled below the floor; the reference book is exempt.
    // After a crossing to the left this already applies to the twin.
    if (left && held.position().y < CounterFloorY && !IsRefBook(*paper))
        SetXY(held, held.position().x, CounterFloorY);
}

// Runs at every button release, but without a drag it just resets flags. With one, the hand-over
// comes first, then the corrections of place, the drop and the modifier.
void DragManager::ManagePaperOnRelease(Vector3 mouse) {
    _curMouseWorldPoint = MouseWorldPoint(mouse, dist);
    is_new_touch = true;
    if (dragging) {
        // Hand-over: the entrant's collider sits on a child of his root object.
        int entrantMask = 1 << LayerMask::NameToLayer("Entrant");
        RaycastHit2D hit =
            Physics2D::Raycast({_curMouseWorldPoint.x, _curMouseWorldPoint.y}, {0, 0}, 100, entrantMask);
        if (hit.collider) {
            // The entrant is given the counter form, even when the opened form is the one being
            // held.
            GameObject* counterForm = nullptr;
            if (paper && IsCounterForm(*paper))
                counterForm = paper.Get();
            else if (pair_paper)
                counterForm = pair_paper.Get();
            GameObject* entrant = hit.collider->gameObject().ParentObject();
            if (!entrant) entrant = &hit.collider->gameObject();
            if (counterForm)
                if (auto* item = counterForm->GetComponent<ItemComponent>()) Receive(entrant, item);
        }
        if (paper) {
            // The dividing line has the last word, because the edge correction before it sets the
            // position anew.
            HandleMouseUpOnAround(mouse);
            HandleMouseUpOnDivingLine();
            bool left = mouse.x < diving_line_x;
            if (IsCounterForm(*paper) && left) {
                // The higher the release, the longer the fall: at 540 of 1080 pixels it takes 0.2
                // seconds. The tween is stored under its form so that StopPlacing can end it.
                float duration = std::abs(mouse.y) / static_cast<float>(Screen::height()) * 0.4f;
                Transform& t = paper->transform();
                if (IsRefBook(*paper) && _refBookInitialPoint) {
                    Vector3 rest = _refBookInitialPoint->position();
                    _placingTweens[paper.Get()] =
                        Tweens::Move(t, {rest.x, rest.y, t.position().z}, duration).SetEase(Ease::InCubic);
                } else {
                    _placingTweens[paper.Get()] =
                        Tweens::MoveY(t, CounterFloorY, duration).SetEase(Ease::InCubic);
                }
            }
            // Comes after the other corrections, so a passport locked into the device keeps the
            // device's position. It needs _isPassport, which is cleared at the end.
            HandlePassportModifier(_curMouseWorldPoint, true);
        }
        prev_sorting_state = SortingState::None;
        dragging = false;
        _draggingPaperSoundPlayed = false;
        if (hasDraggableSound && _draggableSoundData.HasUpSound)
            Play(_UpPaperSound, _draggableSoundData.UpSound);
    }
    _isPassport = false;
}

// Sets what Receive waits for: an item name when isItem is true, else a document type. A null
// tutorial switches the check off.
void DragManager::SetDragDocToTheEntrantTutorial(ITutorial* tutorial, DocumentType docType, bool isItem,
                                                 const std::string& itemName) {
    _dragDocToTheEntrantTutorial = tutorial;
    _dragDocToTheEntrantTutorialDocType = docType;
    _dragDocToTheEntrantIsItem = isItem;
    _dragDocToTheEntrantItemName = itemName;
}

void DragManager::Receive(GameObject* entrant, ItemComponent* item) {
    // What the entrant does with it is the item's own business; the drag manager never removes it.
    std::string itemName = item->ItemName;
    // Name and type are read before Interact, which may change or remove the item. An item without
    // a MainDocumentItem leaves the type empty, and an empty type equals no document type.
    const auto* document = item->GetComponent<MainDocumentItem>();
    std::optional<DocumentType> documentType;
    if (document) documentType = document->DocumentType();
    if (auto* kind = item->GetComponent<IItemInteractable>()) kind->Interact(entrant);
    ITutorial* tutorial = _dragDocToTheEntrantTutorial.Get();
    if (!tutorial) return;
    bool taught = _dragDocToTheEntrantIsItem ? itemName == _dragDocToTheEntrantItemName
                                             : documentType == _dragDocToTheEntrantTutorialDocType;
    if (taught) tutorial->FinishTutorial();
}

// Pulls a form back when both the pointer and the whole form lie in the margin at a screen edge.
// With a ratio of 0.1, a screen 1920 wide, a view of 18 and the pad at -9, a pointer left of 192
// and a right edge left of -7.2 move the pointer value to 192. Both axes are handled separately.
void DragManager::HandleMouseUpOnAround(Vector3 mouse) {
    Bounds b;
    if (!ColliderBounds(*paper, b)) return;
    float sw = static_cast<float>(Screen::width());
    float sh = static_cast<float>(Screen::height());
    float tw = _widthRatioTreshold;
    float th = _heightRatioTreshold;
    float padX = booth_pad_point ? booth_pad_point->position().x : 0.f;
    float x = mouse.x;
    float y = mouse.y;
    if (mouse.x / sw < tw && b.max().x < w * tw + padX)
        x = tw * sw;
    else if (mouse.x / sw > 1 - tw && b.min().x > w * (1 - tw) + padX)
        x = (1 - tw) * sw;
    if (mouse.y / sh < th && b.max().y < th * h)
        y = th * sh;
    else if (mouse.y / sh > 1 - th && b.min().y > (1 - th) * h)
        y = (1 - th) * sh;
    // Runs even when neither value was changed; the form is then set to the pointer plus the
    // offset again.
    Vector3 to = MouseWorldPoint({x, y, 0}, dist) + offset;
    SetXY(paper->transform(), to.x, to.y);
}

void DragManager::HandleMouseUpOnDivingLine() {
    Bounds b;
    if (!ColliderBounds(*paper, b)) return;
    float line = DividingLineWorldX();
    Transform& t = paper->transform();
    Vector3 p = t.position();
    if (IsCounterForm(*paper)) {
        // A counter form may not reach over the line: with the line at -3 and a right edge at -2.6
        // it moves 0.4 to the left.
        if (b.max().x > line) SetXY(t, p.x - (b.max().x - line), p.y);
    } else {
        // A desk form may lie over the counter, but its right edge must pass the line by a margin.
        // With the line at -3, a ratio of 0.1 and a view of 18, that edge must reach -1.2.
        float least = line + _widthRatioTreshold * w;
        if (b.max().x < least) SetXY(t, p.x + (least - b.max().x), p.y);
    }
}

// Called during the drag with released false and once at the end with true. It acts only while the
// device is open and the picked form is a passport with a PassportView.
void DragManager::HandlePassportModifier(Vector3 worldPoint, bool released) {
    PassportModifierSystem* modifier = _passportModifierSystem.Get();
    if (!modifier || !modifier->DeviceIsOpen || !_isPassport || !paper) return;
    Bounds device = modifier->GetBound();
    bool over =
        worldPoint.x > device.min().x && worldPoint.x < device.max().x && worldPoint.y < device.max().y;
    Transform& t = paper->transform();
    if (!released) {
        // Over the device the passport gets its special depth again in each dragging frame; away
        // from it the sorting decides.
        if (over) {
            Vector3 p = t.position();
            t.SetPosition({p.x, p.y, kPassportOverModifierZ});
            if (_passportBgMesh) _passportBgMesh->SetActive(true);
        } else {
            SortGmArray();
        }
        return;
    }
    if (over) {
        // The passport is moved first, so the position stored below is the locked one and not the
        // place of release.
        t.SetPosition(modifier->GetLockedPassportPosition());
        modifier->Lockedpassport = paper;
        modifier->PassportIsLocked = true;
        modifier->FirstLockedPassportPosition = t.position();
    } else {
        // The lock is cleared before sorting, because SortGmArray hands the locked passport to the
        // right stack as an exception.
        modifier->Lockedpassport = nullptr;
        modifier->PassportIsLocked = false;
        SortGmArray();
        modifier->CloseDevice();
        modifier->SetModifingState(PassportModifierSystem::ModifingState::Ready);
        if (_passportBgMesh) _passportBgMesh->SetActive(false);
    }
}

// The first area is the side the drag comes from, the second the side it is on now. Dragging calls
// this every frame, so a state equal to the last one returns at once.
void DragManager::SortPapers(Area prev_area, Area cur_area) {
    SortingState state =
        prev_area == Area::Right
            ? (cur_area == Area::Right ? SortingState::RightToRight : SortingState::RightToLeft)
            : (cur_area == Area::Left ? SortingState::LeftToLeft : SortingState::LeftToRight);
    if (prev_sorting_state == state) return;
    switch (state) {
        case SortingState::RightToRight:
        case SortingState::LeftToLeft: {
            DepthStack& stack = state == SortingState::RightToRight ? r_sorted_gm : l_sorted_gm;
            // Taking the form out and pushing it again moves it to the top. A form that is not in
            // the stack is not added, and the state is not recorded, so the next call tries again.
            if (!stack.Remove(paper.Get())) return;
            stack.Push(paper.Get());
            SortGmArray();
            break;
        }
        // The twin enters the new side while the held form leaves the old one, so a pair is not
        // sorted on both sides. The caller swaps the two afterwards.
        case SortingState::RightToLeft:
            l_sorted_gm.Push(pair_paper.Get());
            if (r_sorted_gm.Remove(paper.Get())) SortGmArray();
            break;
        case SortingState::LeftToRight:
            r_sorted_gm.Push(pair_paper.Get());
            if (l_sorted_gm.Remove(paper.Get())) SortGmArray();
            break;
        case SortingState::None:
            break;
    }
    prev_sorting_state = state;
}

// Only the right stack is told about a locked passport, as the device is used from the desk side.
void DragManager::SortGmArray() {
    const GameObject* locked =
        _passportModifierSystem ? _passportModifierSystem->Lockedpassport.Get() : nullptr;
    r_sorted_gm.Apply(right_start_sorting_z, right_z_sorting_gap, locked);
    l_sorted_gm.Apply(left_start_sorting_z, left_z_sorting_gap);
}

// Handles the changes in their given order and skips those without a form. Types other than added
// and removed have no effect.
void DragManager::AddOrRemovePaper(GameObject* /*sender*/, std::vector<ItemChangedData> itemChangedData) {
    for (const auto& change : itemChangedData) {
        GameObject* form = change.ItemObj.Get();
        if (!form) continue;
        DepthStack& stack = change.IsLeft ? l_sorted_gm : r_sorted_gm;
        Transform& t = form->transform();
        if (change.ItemChangeType == ItemChangeType::Added) {
            stack.Push(form);
            // Sorting has to come before the slide, whose target copies the form's z; sorted
            // later, the tween would carry the old depth along.
            SortGmArray();
            if (change.IsLeft && change.HasAnimation && start_animate_point && end_animate_point) {
                Vector3 from = start_animate_point->position();
                SetXY(t, from.x, from.y);
                Vector3 end = end_animate_point->position();
                // The end point varies by up to 1.3 units to either side, so papers put down
                // together do not land exactly on each other.
                _placingTweens[form] =
                    Tweens::Move(t, {end.x + Random::Range(-1.3f, 1.3f), end.y, t.position().z}, 0.2f)
                        .SetEase(Ease::Linear);
            }
            continue;
        }
        if (change.ItemChangeType != ItemChangeType::Removed) continue;
        StopPlacing(*form);  // a form leaving mid-slide falls from where it is
        Ref<GameObject> ref(form);
        bool destroy = change.DestroyAfterRemoving;
        if (change.HasAnimation) {
            if (change.IsLeft) {
                // The form changes its parent for the fall, so the old one is remembered for
                // ReturnPrevParent. Desk forms keep their parent and need no such entry.
                _prevParentBeforeDropingAnimation[form] = t.parent();
                if (_smallDocForDropPoint) t.SetParent(_smallDocForDropPoint.Get());
                Vector3 local = t.localPosition();
                t.SetLocalPosition({local.x, local.y, 0});
            }
            // The fall lasts 0.6 seconds and may outlive the form or this manager. The callback
            // therefore holds references and does nothing when either is gone.
            Ref<DragManager> self(this);
            Tweens::MoveY(t, t.position().y - (change.IsLeft ? 7.f : 13.f), 0.6f)
                .SetEase(Ease::InCubic)
                .OnComplete([self, ref, destroy, isLeft = change.IsLeft] {
                    if (!self || !ref) return;
                    if (destroy)
                        self->DestroyItem(ref.Get());
                    else if (isLeft)
                        self->ReturnPrevParent(ref.Get());
                });
        } else if (destroy) {
            Object::Destroy(form);
        }
        // The form leaves the stack at once, while it may still be falling, so the sorting no
        // longer counts it. RemoveAll also covers a form that was added more than once.
        if (stack.RemoveAll(form)) SortGmArray();
    }
}

// A form without a stored tween is fine. Erasing the entry after the kill keeps the map from
// holding dead tweens.
void DragManager::StopPlacing(const GameObject& form) {
    auto it = _placingTweens.find(&form);
    if (it == _placingTweens.end()) return;
    it->second.Kill();
    _placingTweens.erase(it);
}

// Both maps are keyed by the object's address, so their entries must go with the object; a later
// form at the same address would otherwise find them.
void DragManager::DestroyItem(GameObject* form) {
    if (!form) return;
    _prevParentBeforeDropingAnimation.erase(form);
    _placingTweens.erase(form);
    Object::Destroy(form);
}

// The entry is used up here, so a second call, or one for a form that did not change its parent,
// does nothing.
void DragManager::ReturnPrevParent(GameObject* form) {
    if (!form) return;
    auto it = _prevParentBeforeDropingAnimation.find(form);
    if (it == _prevParentBeforeDropingAnimation.end()) return;
    form->transform().SetParent(it->second.Get());
    _prevParentBeforeDropingAnimation.erase(it);
}

// Hands both stacks a given starting content and sorts once at the end, without the items-changed
// channel or any animation.
void DragManager::InitFirstPapers(const std::vector<GameObject*>& first_r_papers,
                                  const std::vector<GameObject*>& first_l_papers) {
    r_sorted_gm.Assign(first_r_papers);
    l_sorted_gm.Assign(first_l_papers);
    SortGmArray();
}

void DragManager::SetSpriteRendererActive(bool isActive, const std::vector<SpriteRenderer*>& renderers) {
    for (auto* r : renderers)
        if (r) r->SetEnabled(isActive);
}

void DragManager::SetMeshRendererActive(bool isActive, const std::vector<Renderer*>& renderers) {
    for (auto* r : renderers)
        if (r) r->SetEnabled(isActive);
}

void DragManager::LogRightSortedGmArray() const {
    Log::Info("{}", r_sorted_gm.Describe());
}

}  // namespace vk
