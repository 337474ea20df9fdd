/*
 * Holds the shared row and frame behavior in a base class, with two variants that place and react
 * differently. Init has to come before presses are handled; OnUpdate then routes presses to the
 * virtual click methods, whose overrides call the base version first and add sticker, camera or
 * frame changes after it. The chosen name ends in ChoosedAccusedName for others to read.
 */
#pragma once
// A picture on the board that opens into a row of the running project's accused, one choosable picture
// each, and shows the one chosen in its own frame. A slot of the board (`PictureOnBoard`) pins an accused;
// the next-accused picture (`NextAccusedPicture`) picks who is questioned tomorrow.

#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "interrogation/Room2SaveData.h"

namespace vk {

class BoardController;
class ChoosablePicture;
class InterrogationProjectData;
class SceneData;
class SceneLoader;
class WorldTextRenderer;
class SoundObject;

class Picture : public Component {
    VK_REFLECTABLE;

public:
    Picture() = default;
    Picture(const Picture&) = default;

    virtual void Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
                      BoardController* boardController, SceneLoader* sceneLoader, SoundObject* boardSound,
                      SoundObject* chooseSound);
    virtual void OnClicked();
    virtual void ChoosablePictureOnClicked(ChoosablePicture* choosable);
    // Called by Init after the row is made and before InitChoosablePicturesPositions; the base
    // versions of both do nothing.
    virtual void InitFramePosition() {}
    virtual void InitChoosablePicturesPositions() {}
    virtual void SetChoosablePicturesToFirstLocalPositions();
    virtual void DisableChoosablePictures();

    // A press this frame: on a choosable picture of the row, on the frame, or elsewhere (folds the row).
    void OnUpdate();
    // Unfolds the row without testing the lock, which OnClicked checks first.
    void EnableChoosablePictures();
    void InitImage(const Prefab* image);
    float GetFramWidth() const;
    // Read by OnClicked, so it stops the row from being opened; it does not fold an open one.
    void LockPicture() { _isLocked = true; }
    void UnLockPicture() { _isLocked = false; }
    bool IsLocked() const { return _isLocked; }
    bool IsExpand() const { return _isExpand; }
    const std::vector<Ref<ChoosablePicture>>& ChoosablePictures() const { return _choosablePictureList; }
    GameObject* Frame() const { return _frame.Get(); }

    // Set by ChoosablePictureOnClicked; a preset first image leaves it as it was.
    RunTime<NullableText> ChoosedAccusedName;

    bool _isLocked = false;
    std::string _projectName;
    Ref<GameObject> _frame;
    Ref<Prefab> _choosablePictureTemplate;
    Ref<Transform> _choosablePictureParent;
    Ref<Transform> _mask;
    // Seconds each picture fades and slides in, while _showTime spreads the starts; with five
    // pictures the defaults end at about 0.4 + 0.3 = 0.7 s.
    float _fadeInTime = 0.3f;
    float _showTime = 0.5f;
    Vector3 _localScale{0.29f, 0.268f, 1};

protected:
    void OnEnable() override;
    // The picture is held as a Ref because it can be gone when the routine resumes.
    Routine Show(Ref<ChoosablePicture> choosable, float delay, int curIndex, int count);
    void RecordFirstLocalPositions();
    // Choosable picture i of the row at world (x0 + i * step, y, z), step = a + a / 20.
    void LayOutRow(Vector3 first);

    RunTime<std::vector<Ref<ChoosablePicture>>> _choosablePictureList;
    // Matches _choosablePictureList index for index; written by RecordFirstLocalPositions once the
    // layout is set, read before each opening.
    RunTime<std::vector<Vector3>> _choosablePictureFirstLocalPositionList;
    RunTime<bool> _isExpand;
    // False from the start of an opening until its last picture is shown or a waiting routine
    // finds the row folded.
    RunTime<bool, true> _fadeAnimationEnd;
    RunTime<bool, true> _choosablePicturesDisabled;
    // PictureOnBoard moves its row's parent under this one; null leaves it where it was.
    RunTime<Ref<Transform>> _choosablePictureParentLayer;
    RunTime<Ref<BoardController>> _boardController;
    RunTime<Ref<SceneLoader>> _sceneLoader;
    RunTime<Ref<SoundObject>> _boardSound;
    RunTime<Ref<SoundObject>> _chooseSound;
};

class PictureOnBoard : public Picture {
    VK_REFLECTABLE;

public:
    PictureOnBoard() = default;
    PictureOnBoard(const PictureOnBoard&) = default;

    void Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
              BoardController* boardController, SceneLoader* sceneLoader, SoundObject* boardSound,
              SoundObject* chooseSound) override;
    void OnClicked() override;
    void ChoosablePictureOnClicked(ChoosablePicture* choosable) override;
    void InitChoosablePicturesPositions() override;

    void SetHasFirstImage(bool has) { _hasFirstImage = has; }
    void SetFirstImageTemplate(Prefab* image) { _firstImageTemplate = image; }
    void SetFirstImageName(const std::string& name) { _firsImageName = name; }
    // The name sticker on show, or null.
    GameObject* ShownSticker() const;

    // The three first-image values must be set before Init, which reads them.
    bool _hasFirstImage = false;
    Ref<Prefab> _firstImageTemplate;
    std::string _firsImageName;
    std::string _realAccusedName;
    std::vector<Ref<GameObject>> _stickerList;

private:
    void ShowSticker(const std::string& name);
    int _stickerIdx = 0;
};

class NextAccusedPicture : public Picture {
    VK_REFLECTABLE;

public:
    NextAccusedPicture() = default;
    NextAccusedPicture(const NextAccusedPicture&) = default;

    void Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
              BoardController* boardController, SceneLoader* sceneLoader, SoundObject* boardSound,
              SoundObject* chooseSound) override;
    void OnClicked() override;
    void ChoosablePictureOnClicked(ChoosablePicture* choosable) override;
    void InitFramePosition() override;
    void InitChoosablePicturesPositions() override;
    void DisableChoosablePictures() override;

    void FinishButtonOnClicked();
    void MoveFrame();
    void ShowFinishButton();

    Ref<SceneData> _main2Scene;
    Ref<GameObject> _finishButton;
    Ref<Transform> _nextDayPoint2;
    Ref<GameObject> _nextDay;
    Ref<WorldTextRenderer> _sticker;
    // World distance from the frame's position down to the row.
    float _yPad = 0.6f;

protected:
    void LateUpdate() override;

private:
    // The frame's local x with the row folded, recorded by InitFramePosition; MoveFrame starts
    // from it.
    float _frameFirstX = 0;
    // Set by the first finish press and not cleared by this class, so later ones do nothing.
    bool _finished = false;
};

}  // namespace vk
