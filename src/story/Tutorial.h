#pragma once
// The base of every tutorial step: a component added to the tutorial controller's object while its step
// runs. A step goes None -> Started (StartTutorial) -> Finished (FinishTutorial, which destroys it at the end
// of the frame). The base dims the booth for the steps that need it, makes a highlight pulse and moves the
// hand cursor along the path a paper must take.

#include <vector>

#include "contracts/ITutorialController.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "story/TutorialObjects.h"

namespace vk {

class Tutorial : public Component, public ITutorial {
    VK_REFLECTABLE;

public:
    Tutorial() = default;
    Tutorial(const Tutorial&) = default;

    virtual void StartTutorial() {}
    void FinishTutorial() override {}
    TutorialStatus TutorialState() const override { return _tutorialState; }

    float FadingTime() const { return _fadingTime; }
    float CursorAnimTime() const { return _cursorAnimTime; }
    GameObject* HandCursor() const { return _handCursor.Get(); }
    // Where the next move of the hand cursor starts.
    Transform* CursorStart() const { return _docTrans.Get(); }

    // The shared overlays of the scene, handed over by the controller before Init.
    void SetCommonObjects(const TutorialCommonObjects& common) { _commonObjects = common; }

protected:
    // A step that goes without finishing (its controller went) takes its hand cursor along.
    void OnDestroy() override;
    // Dims the booth for the kinds that need it (the kind the controller started last says which).
    void Init();
    // Undoes every dimming.
    void Finish();
    // Shows `parent`, sets the list's alpha to 0 and starts its pulse.
    void FadeTutorialImageList(GameObject* parent, const std::vector<Ref<Image>>& images);
    void FadeTutorialObjList(GameObject* parent, const std::vector<Ref<SpriteRenderer>>& sprites);
    // The same as FadeTutorialObjList, for a second list of the same step.
    void FadeTutorialObjList2(GameObject* parent, const std::vector<Ref<SpriteRenderer>>& sprites);
    // The hand cursor moves again and again from where _docTrans is at the start of each move to `target`.
    void StartMovingHandCursor(Transform* target);
    void StartMovingHandCursor(Transform* from, Transform* target);
    void DestroyHandCursor();
    // The record's own highlight: shown with its sprites (or images) pulsing, and hidden again.
    void PulseRecordSprites();
    void PulseRecordImages();
    void HideRecordParent();
    // The last act of every FinishTutorial: the step is over and goes at the end of the frame.
    void MarkFinishedAndDestroy();
    bool IsFinished() const { return _tutorialState == TutorialStatus::Finished; }

    TutorialStatus _tutorialState = TutorialStatus::None;
    Ref<Transform> _docTrans;
    Ref<Transform> _room;
    Ref<Prefab> _handCursorTemplate;
    Ref<GameObject> _handCursor;
    // A copy of the controller's record of this kind: a step may point it at a paper's own highlight.
    TutorialObjects _tutorialObjects;
    std::vector<Ref<Image>> _fadingTutorialImageList;
    TutorialCommonObjects _commonObjects;

private:
    Routine IEFadeAndReapetTutorialSRList(std::vector<Ref<SpriteRenderer>> sprites);
    Routine IEFadeAndReapetTutorialSRList2(std::vector<Ref<SpriteRenderer>> sprites);
    Routine IEFadeAndReapetTutorialImageList(std::vector<Ref<Image>> images);
    Routine IEFadeTutorialSRList(std::vector<Ref<SpriteRenderer>> sprites, float from, float to);
    Routine IEFadeTutorialImageList(std::vector<Ref<Image>> images, float from, float to);
    Routine IEMoveHandCursorAndReapet(Ref<Transform> target);

    float _fadingTime = 0.5f;      // one fade of the highlight's pulse
    float _cursorAnimTime = 1.5f;  // one move of the hand cursor
};

}  // namespace vk
