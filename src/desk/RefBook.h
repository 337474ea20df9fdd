#pragma once
// The reference book lying open on the desk: its pages in book order, page turning, bookmarks, the pages of
// certain days, and its own pointer handling (its buttons are areas on the paper, found under the pointer on
// release). Tutorial steps block its buttons while they run.

#include <string>
#include <vector>

#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "desk/RefBookBookmark.h"
#include "desk/RefBookButton.h"
#include "desk/RefBookCountriesInfo.h"
#include "desk/RefBookDayRelatedPage.h"
#include "desk/RefBookRules.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"

namespace vk {

class DragManager;
class RefBookController;

class RefBook : public BaseSingleton<RefBook> {
    VK_REFLECTABLE;

public:
    RefBook() = default;
    RefBook(const RefBook&) = default;

    void Initialize(int dayNumber, Transform* initialPoint);
    void GoToNextPage();
    void GoToPreviousPage();
    void GoToPage(GameObject* page);
    void NextRulePageBtnClicked();
    void DeactiveAllButtons();
    void ActiveAllButtons();
    void SetTutorial(ITutorial* tutorial) { _tutorial = tutorial; }
    // Restarts the delayed page set-up.
    void InitPages();

    // Something new today: a new rule, or a day page whose first day it is.
    bool HasNotifeIcon() const;
    bool AllButtonsAreActive = false;
    int CurrentPageIdx() const { return _currentPageIdx; }
    const std::vector<Ref<GameObject>>& Pages() const { return _pages; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine IEInitPages();
    void PreparePages();
    std::vector<RefBookDayRelatedPage*> StoryDayPages();
    void ShowPage(int idx, bool shown);
    void UpdateBookmarks();
    void SetButton(const Ref<GameObject>& button, bool shown);
    void FinishTutorial();
    void PlayPageSound();
    std::vector<struct RaycastHit2D> HitsAt(Vector3 mouse) const;
    RefBookButton* ButtonOf(const struct RaycastHit2D& hit) const;
    bool Parked() const;
    bool PointerHandlingOff() const;

    Ref<RefBookCountriesInfo> _refBookCountriesInfo;
    Ref<RefBookRules> _refBookRules;
    Ref<IntVariable> _dayNumber;
    Ref<Transform> _pageRootTransform;
    Ref<Transform> _destroyedPageRootTransform;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _topFullCollider;
    std::string _handCursorTexture;
    std::vector<Ref<RefBookBookmark>> _refBookBookmarkList;
    std::vector<StoryRefBookDayRelatedPages> _storyRefBookDayRelatedPagesList;
    Ref<GameObject> _refBookRulesNotifeIcon;
    Ref<GameObject> _firstPageRules;
    Ref<SoundObject> _nextPageSound;

    std::vector<Ref<RefBookButton>> _refBookButtonList;
    Ref<Camera> _cameraForRaycasting;
    Ref<DragManager> _dragManager;
    Ref<ITutorial> _tutorial;
    Vector3 _firstMousePosition;
    int _currentPageIdx = 0;
    std::vector<Ref<GameObject>> _pages;
    std::vector<Ref<GameObject>> _bookOrder;  // every page as the book holds them before today's are chosen
    float pixelDistance = 10;
    bool mouseIsOnQuestion = false;
    Vector3 _prevMousePosition;
    int _day = 0;
    RoutineHandle _initPages;
};

}  // namespace vk
