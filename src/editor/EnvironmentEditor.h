#pragma once
// The framed picture: the designed face drawn in one of two frames, moved, scaled and rotated there with the
// designer's tools, and shared as a picture of the frame with a caption. Nothing of the framing is kept.

#include <memory>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "core/LocalizationSystem.h"
#include "editor/YSUICharElement.h"
#include "editor/YSUICharacterRenderer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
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

class EnvironmentEditor : public BaseSingleton<EnvironmentEditor> {
    VK_REFLECTABLE;

public:
    static constexpr const char* kPictureFile = "CharacterDesignSharedImage.png";

    void Init(std::shared_ptr<const FaceInfoSaveData> faceInfo);
    void BackBtnClicked();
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

    std::string _caption;
    std::shared_ptr<const FaceInfoSaveData> _faceInfo;
    YSUICharElement _curUIElement;
    Vector3 _frame1FirstPosition, _frame1FirstScale{1, 1, 1}, _frame2FirstPosition,
        _frame2FirstScale{1, 1, 1};
    bool _capturing = false;
};

}  // namespace vk
