/*
 * Decides at enable time whether the reference book is on the desk and which of its two forms is
 * shown. Without a book both forms are parked at the invisible point; otherwise the large book is
 * initialized, and one form is placed while the other is parked there. The decision is kept in
 * _hasBookToday, so that OnDisable announces a removal only after a day that had a book.
 */
#include "desk/RefBookController.h"

#include <algorithm>

#include "contracts/ITutorialController.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/ScreenUtility.h"
#include "desk/CameraAdjuster.h"
#include "desk/DragManager.h"
#include "desk/ItemChange.h"
#include "desk/RefBook.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookController, Component, _dayNumberListWithoutRefBook, _dayNumber, _invisiblePoint,
        _closedRefBookPoint, _itemsChangedEvent, _refBook, _smallRefBook);

namespace {
constexpr float kNarrowScreenRatio = 1.5f;
constexpr float kNarrowScreenShift = 2.5f;

void Park(GameObject* form, const Transform* point) {
    if (form && point) form->transform().SetPosition(point->position());
}
}  // namespace

void RefBookController::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    IsThisStoryWithoutRefBook =
        mode.IsCasual || mode.IsEndless() || mode.StoryName == MainStoryName::StraitofKelvora;
    const int day = _dayNumber ? _dayNumber->Value : 0;
    IsThisDayWithoutRefBook =
        std::find(_dayNumberListWithoutRefBook.begin(), _dayNumberListWithoutRefBook.end(), day) !=
        _dayNumberListWithoutRefBook.end();
    _hasBookToday = !IsThisStoryWithoutRefBook && !IsThisDayWithoutRefBook;
    GameObject* large = _refBook.Get();
    GameObject* small = _smallRefBook.Get();
    if (!_hasBookToday) {
        Park(large, _invisiblePoint.Get());
        Park(small, _invisiblePoint.Get());
        if (small) small->SetActive(false);
        return;
    }
    RefBook* book = large ? large->GetComponent<RefBook>() : nullptr;
    // Initialize must come before HasNotifeIcon, which reads the day it stores. It also moves the
    // book to the invisible point, so the placing comes later.
    if (book) book->Initialize(day, _invisiblePoint.Get());
    if (small) small->SetActive(true);
    // Day 0 opens the book even with nothing new, and a missing day variable counts as day 0.
    if ((book && book->HasNotifeIcon()) || day == 0) {
        PlaceOpenBook();
        Park(small, _invisiblePoint.Get());
    } else {
        Park(large, _invisiblePoint.Get());
        Park(small, _closedRefBookPoint.Get());
    }
    Raise(ItemChangeType::Added);
}

void RefBookController::PlaceOpenBook() {
    GameObject* large = _refBook.Get();
    if (!large) return;
    const int day = _dayNumber ? _dayNumber->Value : 0;
    const ITutorialController* tutorials = FindSceneService<ITutorialController>();
    if (tutorials && tutorials->HasTutorial(TutorialType::RefBook, day)) {
        if (DragManager* drag = DragManager::GetInstance()) drag->SetDragActivation(false);
        if (Transform* point = tutorials->RefbookTutorialPoint()) {
            Vector3 p = point->position();
            // At a ratio of 1.5 or less the point moves 2.5 units left: 4:3 (about 1.33) is
            // shifted, 16:9 (about 1.78) is not.
            if (ScreenUtility::ComputeScreenRatio() <= kNarrowScreenRatio) p.x -= kNarrowScreenShift;
            large->transform().SetPosition({p.x, p.y, large->transform().position().z});
        }
        return;
    }
    // Anywhere on the desk's left part: r is the view's right edge in the book's parent.
    float r = 0;
    const CameraAdjuster* adjuster = CameraAdjuster::GetInstance();
    if (const Camera* camera = adjuster ? adjuster->Camera.Get() : nullptr) {
        // orthographicSize is half the view's height, so twice that times the ratio is the view's
        // full width.
        const float width = 2 * ScreenUtility::ComputeScreenRatio() * camera->orthographicSize();
        const Transform* parent = large->transform().parent();
        r = parent ? parent->InverseTransformPoint({width, 0, 0}).x : width;
    }
    Vector3 local = large->transform().localPosition();
    // The inner max keeps the upper bound from falling below the lower one. With r 10, x lies
    // between -3.5 and 6.5; with r 0, as when there is no camera, it is -3.5.
    large->transform().SetLocalPosition(
        {Random::Range(-3.5f, std::max(-3.5f, r - 3.5f)), Random::Range(-4.f, 3.5f), local.z});
}

void RefBookController::OnDisable() {
    if (!_hasBookToday) return;
    Log::Info("[RefBook] the book leaves the desk with the day");
    Raise(ItemChangeType::Removed);
}

void RefBookController::Raise(ItemChangeType change) {
    if (ItemsChangedGameEvent* channel = _itemsChangedEvent.Get())
        channel->Raise(&gameObject(),
                       {ItemChange(_smallRefBook, change, true), ItemChange(_refBook, change, false)});
}

}  // namespace vk
