#pragma once
// Picking and dragging the papers and items of the booth (scene singleton). The screen is split at the
// dividing line: left of it the counter, where forms lie small ("closed" in their names), right of it the
// desk, where their twins lie large ("opened"). A form dragged across the line is parked out of view and its
// twin goes on under the pointer. Each side keeps a depth stack, so the last touched form lies on top; a form
// released over the entrant is handed to him. The items-changed channel tells it which forms arrive and
// leave.

#include <map>
#include <string>
#include <vector>

#include "booth/Weapon.h"
#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/DraggableSoundDataBase.h"
#include "core/GameEventChannels.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "desk/DepthStack.h"
#include "desk/PassportModifierSystem.h"
#include "desk/SpawnItemOnDeskData.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "papers/DocumentType.h"

namespace vk {

class ItemComponent;

class DragManager : public BaseSingleton<DragManager> {
    VK_REFLECTABLE;

public:
    enum class Area : int { Right = 0, Left = 1 };
    enum class SortingState : int {
        RightToRight = 0,
        LeftToLeft = 1,
        RightToLeft = 2,
        LeftToRight = 3,
        None = 4
    };

    // The lowest y a counter form rests at.
    static constexpr float CounterFloorY = 2.1f;

    DragManager() = default;
    DragManager(const DragManager&) = default;

    // Allows or forbids dragging; either way any hold ends and the next press starts a new touch.
    void SetDragActivation(bool _active);
    bool DragActivation() const { return dragActivation; }
    bool Dragging() const { return dragging; }
    // Lifts a form and its twin to the top of their sides (tutorials lift the book and the letter).
    void BringToTop(GameObject* paperObj);
    // The drag-to-entrant step of a tutorial: it finishes when the player hands that paper kind (or, with
    // `isItem`, the item of that name) to the entrant.
    void SetDragDocToTheEntrantTutorial(ITutorial* tutorial, DocumentType docType, bool isItem,
                                        const std::string& itemName);

    // The listener of the items-changed channel.
    void AddOrRemovePaper(GameObject* sender, std::vector<ItemChangedData> itemChangedData);
    // Completions of the removal tweens.
    void DestroyItem(GameObject* form);
    void ReturnPrevParent(GameObject* form);

    Transform* InvisiblePoint() const { return _invisiblePoint.Get(); }
    float LeftSideWidth() const { return left_side_width; }
    Transform* EndAnimatePoint() const { return end_animate_point.Get(); }
    // The dividing line in screen pixels and in world x.
    float DividingLineScreenX() const { return diving_line_x; }
    float DividingLineWorldX() const;

    void InitFirstPapers(const std::vector<GameObject*>& first_r_papers,
                         const std::vector<GameObject*>& first_l_papers);
    static void SetSpriteRendererActive(bool isActive, const std::vector<SpriteRenderer*>& renderers);
    static void SetMeshRendererActive(bool isActive, const std::vector<Renderer*>& renderers);
    void LogRightSortedGmArray() const;

    const DepthStack& RightStack() const { return r_sorted_gm; }
    const DepthStack& LeftStack() const { return l_sorted_gm; }
    GameObject* HeldPaper() const { return dragging ? paper.Get() : nullptr; }

    // The twin's name: "closed" and "opened" exchanged everywhere.
    static std::string PairName(const std::string& name);
    static bool IsCounterForm(const GameObject& form);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RemoveFirstSpawnItems();
    void PutFirstSpawnItems();
    void ManagePaperOnHit(GameObject* hitObj);
    void StopPlacing(const GameObject& form);
    void ManagePaperOnDragging(Vector3 mouse);
    void ManagePaperOnRelease(Vector3 mouse);
    void Receive(GameObject* entrant, ItemComponent* item);
    void HandleMouseUpOnAround(Vector3 mouse);
    void HandleMouseUpOnDivingLine();
    void HandlePassportModifier(Vector3 worldPoint, bool released);
    void SortPapers(Area prev_area, Area cur_area);
    void SortGmArray();
    void SetupSounds();
    void Play(const Ref<SoundObject>& player, const Ref<SoundData>& sound) const;
    Vector3 MouseWorldPoint(Vector3 mouse, float depth) const;
    void RaiseItemsChanged(std::vector<ItemChangedData> changes);
    int Today() const { return _dayNumber ? _dayNumber->Value : 0; }
    bool IsRefBook(const GameObject& form) const;
    static GameObject* FindByName(const std::string& name);

    // Designer data.
    std::vector<FirstSpawnItemsStory> _storyFirstSpawnItemsList;
    Ref<ItemsChangedGameEvent> _itemsChangedEvent;
    Ref<PassportModifierSystem> _passportModifierSystem;
    Ref<Weapon> _weapon;
    Ref<Transform> _refBookInitialPoint;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> booth_pad_point;
    Ref<Transform> start_animate_point;
    Ref<Transform> end_animate_point;
    Ref<Transform> _smallDocForDropPoint;
    Ref<Camera> camera_for_raycasting;
    Ref<SpriteRenderer> wall_bg_sr;
    Ref<GameObject> _closedRefBook;
    float right_start_sorting_z = 0;
    float right_z_sorting_gap = -0.01f;
    float left_start_sorting_z = 0;
    float left_z_sorting_gap = -0.01f;
    float _widthRatioTreshold = 0.005f;
    float _heightRatioTreshold = 0.003f;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _dayNumberPassportModifierSystemActivated;
    Ref<IntVariable> _dayNumberPassportModifierSystemDeactivated;
    Ref<DraggableSoundDataBase> _draggableSoundDataBase;
    Ref<SoundObject> _ChoosePaperSound;
    Ref<SoundObject> _DraggingPaperSound;
    Ref<SoundObject> _UpPaperSound;

    // Run-time state.
    float w = 0;
    float h = 0;
    float left_side_width = 0;
    float diving_line_x = 0;
    bool dragActivation = false;
    bool dragging = false;
    bool is_new_touch = true;
    bool start_drag_from_left = false;
    bool _isPassport = false;
    Ref<GameObject> paper;
    Ref<GameObject> pair_paper;
    Vector3 offset;
    float dist = 0;
    Vector3 _curMouseWorldPoint;
    Vector3 _choosePaperMousePosition;
    DepthStack r_sorted_gm;
    DepthStack l_sorted_gm;
    Ref<GameObject> empty_gm_for_sorting;
    SortingState prev_sorting_state = SortingState::None;
    Ref<GameObject> _passportBgMesh;
    bool hasDraggableSound = false;
    DraggableSoundData _draggableSoundData;
    bool _draggingPaperSoundPlayed = false;
    // Each form that falls off the counter keeps the parent it had, so falls that overlap restore their own.
    std::map<const GameObject*, Ref<Transform>> _prevParentBeforeDropingAnimation;
    // The slide onto the counter and the fall after a release: a form picked meanwhile stops moving by
    // itself, or the tween would carry a parked form back into view.
    std::map<const GameObject*, TweenHandle> _placingTweens;
    Ref<ITutorial> _dragDocToTheEntrantTutorial;
    DocumentType _dragDocToTheEntrantTutorialDocType = DocumentType::Passport;
    bool _dragDocToTheEntrantIsItem = false;
    std::string _dragDocToTheEntrantItemName;
};

}  // namespace vk
