#pragma once
// Dragging on the room's desk: in the desk view a press on an object tagged "draggable" picks it up, it
// follows the pointer and is raised to the front of the depth slots; the paper, metal or wood sounds of its
// kind play on pick-up, on the first move and on release. Desk objects join and leave the depth slots
// through the items-changed channel.

#include <array>
#include <vector>

#include "core/GameEventChannels.h"
#include "core/ItemChangedData.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Camera;
class DraggableSoundDataBase;
class SoundObject;

class Room2DeskDragManger : public Component {
    VK_REFLECTABLE;

public:
    static constexpr int SlotCount = 50;

    Room2DeskDragManger() = default;
    Room2DeskDragManger(const Room2DeskDragManger&) = default;

    void AddOrRemovePaper(GameObject* sender, std::vector<ItemChangedData> itemChangedData);
    // The depth slot of the object, or -1 when it is not tracked.
    int SlotOf(const GameObject* object) const;
    // The object in depth slot `slot` (0 farthest), the placeholder for a free one.
    GameObject* ObjectInSlot(int slot) const {
        return slot >= 0 && slot < SlotCount ? r_sorted_gm[slot].Get() : nullptr;
    }
    GameObject* Dragged() const { return dragging ? paper.Get() : nullptr; }

    Ref<Camera> _cameraForRaycasting;
    float right_start_sorting_z = 0;
    float right_z_sorting_gap = -0.05f;
    Ref<DraggableSoundDataBase> _draggableSoundDataBase;
    Ref<SoundObject> _ChoosePaperSound;
    Ref<SoundObject> _DraggingPaperSound;
    Ref<SoundObject> _UpPaperSound;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PickUp(GameObject& picked);
    void RaiseToTop(GameObject& object);
    void SortDepth();
    bool IsFree(int slot) const;
    void ChooseSounds(GameObject& picked);
    Vector3 PointerWorld(Camera& camera) const;

    RunTime<Ref<GameObject>> paper;
    RunTime<Ref<GameObject>> prevTouchedPaper;
    RunTime<Vector3> prevTouchedPaperPosition;
    RunTime<Vector3> _choosePaperMousePosition;
    RunTime<bool> _draggingPaperSoundPlayed;
    RunTime<Ref<GameObject>> empty_gm_for_sorting;
    RunTime<std::array<Ref<GameObject>, SlotCount>> r_sorted_gm;
    RunTime<bool> hasDraggableSound;
    RunTime<bool> _hasChooseSound;
    RunTime<bool> _hasDraggingSound;
    RunTime<bool> _hasUpSound;
    RunTime<float> dist;
    RunTime<Vector3> offset;
    RunTime<bool> dragging;
};

}  // namespace vk
