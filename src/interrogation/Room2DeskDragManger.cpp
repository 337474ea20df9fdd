/*
 * Drags desk objects with the pointer and gives tracked ones their depth from their place in a
 * fixed array of slots. Occupied slots are packed from 0 upwards and a shared placeholder object
 * marks the free ones; adding, removing and raising all keep that packing. Update picks an object
 * up on a press, moves it while the button is held and finishes on release. PickUp records the
 * depth and grab offset that the later frames rely on.
 */
#include "interrogation/Room2DeskDragManger.h"

#include "core/DraggableSoundDataBase.h"
#include "core/SoundObject.h"
#include "desk/DraggableSound.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(Room2DeskDragManger, Component, _cameraForRaycasting, right_start_sorting_z, right_z_sorting_gap,
        _draggableSoundDataBase, _ChoosePaperSound, _DraggingPaperSound, _UpPaperSound);
VK_METHODS(Room2DeskDragManger, AddOrRemovePaper);

namespace {
constexpr float kPickedLocalZ = -0.2f;
// Compared with a squared distance, so a move of one unit (1) passes and a still pointer (0) does
// not.
constexpr float kMovedThreshold = 9.9999994e-11f;
}  // namespace

void Room2DeskDragManger::OnEnable() {
    GameObject* placeholder = GameObject::Create("empty_gm_for_sorting");
    empty_gm_for_sorting = placeholder;
    // Each enabling starts with all slots free. Free means holding this very object, not null,
    // since IsFree compares pointers.
    r_sorted_gm.fill(empty_gm_for_sorting);
}

void Room2DeskDragManger::OnDisable() {
    if (empty_gm_for_sorting) Object::Destroy(empty_gm_for_sorting.Get());
}

bool Room2DeskDragManger::IsFree(int slot) const {
    return r_sorted_gm[slot].Get() == empty_gm_for_sorting.Get();
}

int Room2DeskDragManger::SlotOf(const GameObject* object) const {
    // A null argument would otherwise match a slot whose reference gives null.
    if (!object) return -1;
    for (int i = 0; i < SlotCount; ++i)
        if (r_sorted_gm[i].Get() == object) return i;
    return -1;
}

void Room2DeskDragManger::SortDepth() {
    for (int i = 0; i < SlotCount; ++i)
        if (GameObject* o = r_sorted_gm[i].Get()) {
            const Vector3 at = o->transform().position();
            // Changes z alone. With start 0 and gap -0.05, slot 0 lies at 0 and slot 3 at -0.15,
            // nearer the viewer.
            o->transform().SetPosition(
                {at.x, at.y, right_start_sorting_z + right_z_sorting_gap * static_cast<float>(i)});
        }
}

void Room2DeskDragManger::RaiseToTop(GameObject& object) {
    int slot = SlotOf(&object);
    if (slot < 0) return;
    int i = slot;
    // Closes the gap by moving the objects above down one slot, then puts this one in the last
    // occupied slot: A B C with A raised becomes B C A. An untracked object has already returned.
    for (; i < SlotCount - 1 && !IsFree(i + 1); ++i) r_sorted_gm[i] = r_sorted_gm[i + 1];
    r_sorted_gm[i] = &object;
    SortDepth();
}

void Room2DeskDragManger::AddOrRemovePaper(GameObject*, std::vector<ItemChangedData> itemChangedData) {
    for (const auto& change : itemChangedData) {
        GameObject* item = change.ItemObj.Get();
        if (change.ItemChangeType == ItemChangeType::Added) {
            if (!item) continue;
            // Takes the first free slot, which is in front of the objects already tracked. When
            // all 50 are taken the item stays untracked.
            for (int i = 0; i < SlotCount; ++i)
                if (IsFree(i)) {
                    r_sorted_gm[i] = item;
                    break;
                }
            SortDepth();
        } else if (change.ItemChangeType == ItemChangeType::Removed) {
            // The slot is looked up before the object may be destroyed, so the entry can still be
            // found and closed up.
            const int slot = SlotOf(item);
            if (item && change.DestroyAfterRemoving) Object::Destroy(item);
            if (slot < 0) continue;
            // Shifts the later entries down to keep the slots packed: removing B from A B C gives
            // A C, and the last slot is freed.
            for (int i = slot; i < SlotCount - 1; ++i) r_sorted_gm[i] = r_sorted_gm[i + 1];
            r_sorted_gm[SlotCount - 1] = empty_gm_for_sorting;
            SortDepth();
        }
    }
}

Vector3 Room2DeskDragManger::PointerWorld(Camera& camera) const {
    const Vector3 mouse = Input::mousePosition();
    // Projects the pointer at the depth PickUp measured, so the result lies level with the dragged
    // object.
    return camera.ScreenToWorldPoint({mouse.x, mouse.y, dist});
}

void Room2DeskDragManger::ChooseSounds(GameObject& picked) {
    // Cleared first, so an object without a sound kind does not play the sounds of the one picked
    // before it.
    hasDraggableSound = false;
    const auto* kind = picked.GetComponent<DraggableSound>();
    if (!kind || kind->SoundType == DraggableSoundType::None || !_draggableSoundDataBase) return;
    const DraggableSoundData* set = _draggableSoundDataBase->Find(kind->SoundType);
    if (!set) return;
    hasDraggableSound = true;
    _hasChooseSound = set->HasChooseSound;
    _hasDraggingSound = set->HasDraggingSound;
    _hasUpSound = set->HasUpSound;
    if (_ChoosePaperSound) _ChoosePaperSound->SetSoundData(set->ChooseSound.Get());
    if (_DraggingPaperSound) _DraggingPaperSound->SetSoundData(set->DraggingSound.Get());
    if (_UpPaperSound) _UpPaperSound->SetSoundData(set->UpSound.Get());
}

void Room2DeskDragManger::PickUp(GameObject& picked) {
    Camera* camera = _cameraForRaycasting ? _cameraForRaycasting.Get() : Camera::main();
    if (!camera) return;
    paper = &picked;
    picked.transform().SetAsLastSibling();
    Vector3 local = picked.transform().localPosition();
    picked.transform().SetLocalPosition({local.x, local.y, kPickedLocalZ});
    // The object dragged before this one returns to where it was released, at local z 0, so that
    // it no longer stands forward with the new one.
    if (prevTouchedPaper && prevTouchedPaper.Get() != &picked)
        prevTouchedPaper->transform().SetLocalPosition(
            {prevTouchedPaperPosition.x, prevTouchedPaperPosition.y, 0});
    _choosePaperMousePosition = Input::mousePosition();
    // Measured after the z change above and before PointerWorld, which reads it.
    dist = picked.transform().position().z - camera->transform().position().z;
    // Keeps the grabbed spot under the pointer: with the object at x 1.4 and the pointer at 1.0
    // the offset is 0.4, so a pointer at 2.0 puts the object at 2.4.
    offset = picked.transform().position() - PointerWorld(*camera);
    dragging = true;
    ChooseSounds(picked);
    if (hasDraggableSound && _hasChooseSound && _ChoosePaperSound) _ChoosePaperSound->Play();
}

void Room2DeskDragManger::Update() {
    Camera* camera = _cameraForRaycasting ? _cameraForRaycasting.Get() : Camera::main();
    if (!camera) return;
    const Room2Manager* room = Room2Manager::GetInstance();
    // The view is tested for the pick-up alone; a drag already under way goes on if the view
    // changes.
    if (room && room->Room2State == Room2StateType::DownSidwe && Input::GetMouseButtonDown(0)) {
        GameObject* hit = Room2Pointer::ObjectUnderPointer(camera);
        if (hit && hit->CompareTag("draggable")) PickUp(*hit);
    }
    if (dragging && paper && Input::GetMouseButton(0)) {
        const Vector3 world = PointerWorld(*camera) + offset;
        const Vector3 at = paper->transform().position();
        paper->transform().SetPosition({world.x, world.y, at.z + offset.z});
        // For a tracked object SortDepth replaces the z just set with the depth of its slot.
        RaiseToTop(*paper);
        const Vector3 moved = Input::mousePosition() - _choosePaperMousePosition;
        if (hasDraggableSound && _hasDraggingSound && !_draggingPaperSoundPlayed &&
            moved.x * moved.x + moved.y * moved.y >= kMovedThreshold) {
            // Limits the dragging sound to once per drag; release clears the flag.
            _draggingPaperSoundPlayed = true;
            if (_DraggingPaperSound) _DraggingPaperSound->Play();
        }
    } else if (dragging && Input::GetMouseButtonUp(0)) {
        prevTouchedPaper = paper;
        // Saved for the next PickUp, which puts this object back here.
        if (paper) prevTouchedPaperPosition = paper->transform().localPosition();
        dragging = false;
        _draggingPaperSoundPlayed = false;
        if (hasDraggableSound && _hasUpSound && _UpPaperSound) _UpPaperSound->Play();
    }
}

}  // namespace vk
