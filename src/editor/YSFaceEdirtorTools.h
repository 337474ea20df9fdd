#pragma once
// The tool bar the face designer and the framed picture share: move, scale, rotate and colour one current
// element through two sliders, a colour picker and gestures (a one-finger drag moves, a two-finger pinch
// scales; on a desktop the mouse drag is the drag and the wheel the pinch), holding it inside fixed bounds.
// In the designer every change is written into the element's record at once.

#include <vector>

#include "core/BaseSingleton.h"
#include "engine/math/Vector.h"
#include "engine/math/Vector4.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Slider.h"

namespace vk {

struct YSUICharElement;

class YSFaceEdirtorTools : public BaseSingleton<YSFaceEdirtorTools> {
    VK_REFLECTABLE;

public:
    enum class EditorType : int { Face = 0, Environment = 1 };
    enum class BtnType : int { Move = 0, Scale = 1, Rotate = 2, Color = 3 };
    struct BgSelected {
        BtnType Type = BtnType::Move;
        Ref<GameObject> Obj;
    };

    void Init(EditorType editorType);
    void MoveBtnClicked();
    void ScaleBtnClicked();
    void RotateBtnClicked();
    void ColorBtnClicked();
    void CloseColorPickerPanel() { MoveBtnClicked(); }
    void UpdateSlidersValue();
    void ResetCurUIElement();
    void OnSlider1ValueChanged();
    void OnSlider2ValueChanged();
    void OnColorValueChanged();
    bool IsInTouchArea(Vector2 screen) const;

    BtnType CurrentTool() const { return _curBtnType; }
    EditorType CurrentEditor() const { return _editorType; }
    float MaxX() const;
    float MinX() const { return _editorType == EditorType::Environment ? -4.0f : -2.0f; }
    float MaxMovement() const { return _maxAllowdMovementLength; }
    // The touch area in screen pixels: left, right, bottom, top.
    Vector4 TouchArea() const { return {_touchAreaMinX, _touchAreaMaxX, _touchAreaMinY, _touchAreaMaxY}; }

protected:
    void LateUpdate() override;

private:
    YSUICharElement* Current() const;
    Slider* S1() const {
        return _editorType == EditorType::Environment && _frameSlider1 ? _frameSlider1.Get() : _slider1.Get();
    }
    Slider* S2() const {
        return _editorType == EditorType::Environment && _frameSlider2 ? _frameSlider2.Get() : _slider2.Get();
    }
    void Clamp(const YSUICharElement& e) const;
    bool OnCanvas(const YSUICharElement& e) const;
    Vector3 ToWorld(const YSUICharElement& e, Vector3 p) const;
    Vector3 Position(const YSUICharElement& e) const;
    void SetPosition(const YSUICharElement& e, Vector3 world) const;
    void Record();
    // The current tool and its button's mark.
    void ShowTool(BtnType type);
    Routine MeasureTouchArea();

    Ref<Slider> _slider1;
    Ref<Slider> _slider2;
    // The framed picture's own pair (its screen hides the designer's); the designer's pair when unset.
    Ref<Slider> _frameSlider1;
    Ref<Slider> _frameSlider2;
    Ref<GameObject> _colorPickerPanelObj;
    Ref<ColorPicker> _colorPicker;
    std::vector<BgSelected> _bgSelectdList;
    Ref<Transform> _touchAreaMinXRT;
    Ref<Transform> _touchAreaMaxXRT;
    Ref<Transform> _touchAreaMaxYRT;
    Ref<Camera> _camera;
    float _maxAllowdScaleValue = 2;
    float _minAllowdScaleValue = 0.2f;

    BtnType _curBtnType = BtnType::Move;
    EditorType _editorType = EditorType::Face;
    float _maxAllowdMovementLength = 5;
    float _touchAreaMinX = 0, _touchAreaMaxX = 0, _touchAreaMinY = 0, _touchAreaMaxY = 0;
    Vector2 oldTouch1, oldTouch2;
    bool _pinching = false;
    Vector2 _lastMouse;
    bool _mouseDragging = false;
};

}  // namespace vk
