#pragma once
// The framed picture: the designed face drawn in one of two frames, moved, scaled and rotated there with the
// designer's tools, and shared as a picture of the frame with a caption. Nothing of the framing is kept.

#include <memory>
#include <string>
#include <vector>

#include "contracts/IBackOperation.h"
#include "core/BaseSingleton.h"
#include "core/LocalizationSystem.h"
#include "editor/YSUICharElement.h"
#include "editor/YSUICharacterRenderer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace vk {

struct FaceInfoSaveData;
class YSFaceEdirtorTools;

class CDFrameBtn : public Component {
    VK_REFLECTABLE;

public:
    Ref<GameObject> BgSelected;
};

class EnvironmentEditor : public BaseSingleton<EnvironmentEditor>, public IBackOperation {
    VK_REFLECTABLE;

public:
    // The back key acts as the Back button while the framed picture is in front and not being taken.
    SectionState BackKeyState() const override;
    static constexpr const char* kPictureFile = "CharacterDesignSharedImage.png";

    void Init(std::shared_ptr<const FaceInfoSaveData> faceInfo);
    void BackBtnClicked() override;
    void ShowPanel();
    void HidePanel();
    void FrameBtnClicked(int frameIdx);
    void ShareBtnClicked();
    void CaptionPopupShareBtnClicked();
    void TakeScreenShotAndShare();
    void ActiveUI();
    void DeactiveUI();

    YSUICharElement* CurUIElement() { return &_curUIElement; }
    const std::string& Caption() const { return _caption; }
    bool IsCapturing() const { return _capturing; }
    // The factor that fits a frame of that size to a 1920 x 1080 canvas on a screen of that size.
    static float FitFactor(float frameW, float frameH, float screenW, float screenH);

private:
    Routine IETakeScreenShotAndShare();
    static void SetShown(const Ref<GameObject>& obj, bool on);

    Ref<GameObject> _panel;
    Ref<Camera> _camera;
    Ref<CanvasScaler> _canvasScaler;
    Ref<CDFrameBtn> _frame1Btn;
    Ref<CDFrameBtn> _frame2Btn;
    Ref<RectTransform> _frame1Obj;
    Ref<RectTransform> _frame2Obj;
    Ref<GameObject> _backBtn;
    Ref<GameObject> _shareBtn;
    Ref<GameObject> _worldCharParentObj;
    Ref<GameObject> _captionPopupObj;
    Ref<InputField> _captionIT;
    Ref<GameObject> _waitingObj;
    std::vector<Ref<GameObject>> _waterMarkList;
    Ref<Transform> _leftArea;
    Ref<Transform> _rightArea;
    float _scaleFactor = 1;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<YSUICharacterRenderer> _frame1CharacterRenderer;
    Ref<YSUICharacterRenderer> _frame2CharacterRenderer;
    Ref<YSFaceEdirtorTools> _faceEdirtorTools;

    RunTime<std::string> _caption;
    RunTime<std::shared_ptr<const FaceInfoSaveData>> _faceInfo;
    RunTime<YSUICharElement> _curUIElement;
    RunTime<Vector3> _frame1FirstPosition;
    RunTime<Vector3, 1.f, 1.f, 1.f> _frame1FirstScale;
    RunTime<Vector3> _frame2FirstPosition;
    RunTime<Vector3, 1.f, 1.f, 1.f> _frame2FirstScale;
    RunTime<bool> _capturing;
};

}  // namespace vk
