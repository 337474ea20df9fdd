#pragma once
// The clipboard on the desk: one page per question of the accused, then the approval page with its stamp.
// Its arrow raises it (the camera focuses on it) and lowers it again; after the time is over it is held
// open and the arrow no longer reacts. A skipped interrogation fills every unanswered page at random.

#include <functional>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "interrogation/PagedPaper.h"

namespace vk {

class AccusedDocData;
class QPageView;
class SoundObject;
class WorldTextRenderer;

class Room2Clipboard : public BaseSingleton<Room2Clipboard> {
    VK_REFLECTABLE;

public:
    using Action = std::function<void()>;
    static constexpr float OpenLocalY = -12.03f;
    static constexpr float ClosedLocalY = -17.65f;

    Room2Clipboard() = default;
    Room2Clipboard(const Room2Clipboard&) = default;

    void Init(AccusedDocData* accusedDocData);
    bool IsOpen() const { return _isOpen; }
    void OnArrowClicked(Action finishAction = {});
    void Open(Action finishAction = {});
    void Close();
    void GoToNextPage();
    void GoToPreviousPage();
    bool AreAllQuestionsAnswered() const;
    bool AllQuestionsAnswered() const { return AreAllQuestionsAnswered(); }
    void AnswerUnansweredQuestions();
    void OnTimeFinished();

    const PagedPaper& Pages() const { return _paper; }
    const std::vector<Ref<QPageView>>& QuestionPages() const { return _qPageViewList; }
    GameObject* ApprovePage() const { return _approvePage.Get(); }

    float _openTime = 0.5f;
    Ref<GameObject> _arrow;
    Ref<Transform> _pageRoot;
    Ref<GameObject> _testPage1;
    Ref<GameObject> _testPage2;
    Ref<GameObject> _prevPageButton;
    Ref<GameObject> _nextPageButton;
    Ref<GameObject> _checkAllProgress;
    Ref<WorldTextRenderer> _pageNumberTextMesh;
    Ref<Prefab> _qPageTemplate;
    Ref<Prefab> _approvePageTemplate;
    Ref<SoundObject> _nextPageSound;
    Ref<SoundObject> _openSound;
    Ref<SoundObject> _closeSound;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Routine OnArrowClickedRoutine(Action finishAction);

    RunTime<std::vector<Ref<QPageView>>> _qPageViewList;
    RunTime<Ref<GameObject>> _approvePage;
    RunTime<PagedPaper> _paper;
    RunTime<bool> _isOpen;
};

}  // namespace vk
