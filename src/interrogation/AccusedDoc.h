#pragma once
// The accused's dossier on the desk: a first page with his identity and picture, then the charged-with pages
// of his record's template for the current language. A page that belongs to a title still hidden on the
// title page is locked to the next button (its title leads there once unlocked). The first forward turn
// starts the countdown.

#include <vector>

#include "core/BaseSingleton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "interrogation/PagedPaper.h"

namespace vk {

class AccusedDocData;
class AccusedDocPageView;
class SoundObject;
class TimeController;
class WorldTextRenderer;

class AccusedDoc : public BaseSingleton<AccusedDoc> {
    VK_REFLECTABLE;

public:
    AccusedDoc() = default;
    AccusedDoc(const AccusedDoc&) = default;

    void Init(AccusedDocData* accusedDocData, TimeController* timeController);
    void GoToNextPage();
    void GoToPreviousPage();
    // A title's jump: no lock test and no countdown start.
    void GoToPage(GameObject* page);

    const PagedPaper& Pages() const { return _paper; }
    GameObject* ChargedWithPages() const { return _chargedWithPages.Get(); }

    Ref<Transform> _pageRoot;
    std::vector<Ref<GameObject>> _testPageList;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _checkAllProgress;
    Ref<WorldTextRenderer> _pageNumberTextMesh;
    Ref<Prefab> _firstPageTemplate;
    Ref<SoundObject> _nextPageSound;
    Ref<SoundObject> _startTimeSound;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool IsLocked(int pageIndex) const;
    void PlayPageSound();

    RunTime<Ref<TimeController>> _timeController;
    RunTime<Ref<AccusedDocPageView>> _firstPageView;
    RunTime<Ref<AccusedDocPageView>> _titlePageView;
    RunTime<Ref<GameObject>> _firstPage;
    RunTime<Ref<GameObject>> _chargedWithPages;
    RunTime<PagedPaper> _paper;
};

}  // namespace vk
