/*
 * Moves, scales, turns and colours the one element that Current() finds, in the face designer or
 * in the framed picture, depending on the type given to Init. The tool buttons choose what the
 * sliders mean; UpdateSlidersValue puts the element's state onto the sliders and the slider
 * handlers do the reverse. Positions are handled in world units through Position and SetPosition,
 * and Clamp limits what gestures and slider moves or scalings produce. Sliders, picker and
 * gestures finish in Record, which copies the element into the face's data. Init has to run first,
 * because it sets the editor type, movement range and touch area.
 */
#include "editor/YSFaceEdirtorTools.h"

#include "editor/EnvironmentEditor.h"
#include "editor/YSFaceEditor.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(YSFaceEdirtorTools::BgSelected, YSFaceEdirtorTools::BgSelected, Type, Obj);
VK_ENUM(YSFaceEdirtorTools::BtnType, Move, Scale, Rotate, Color);
VK_ENUM(YSFaceEdirtorTools::EditorType, Face, Environment);
VK_TYPE(YSFaceEdirtorTools, Component, _slider1, _slider2, _colorPickerPanelObj, _colorPicker, _bgSelectdList,
        _touchAreaMinXRT, _touchAreaMaxXRT, _touchAreaMaxYRT, _camera, _maxAllowdScaleValue,
        _minAllowdScaleValue, _frameSlider1, _frameSlider2);
VK_METHODS(YSFaceEdirtorTools, MoveBtnClicked, ScaleBtnClicked, RotateBtnClicked, ColorBtnClicked,
           CloseColorPickerPanel, OnSlider1ValueChanged, OnSlider2ValueChanged, OnColorValueChanged);

namespace {

// One wheel notch on a desktop spreads the pinch by this many pixels.
constexpr float kWheelPinchPixels = 10;

// Takes a null slider, because S1() and S2() hand on whatever reference is set, including none.
void SetShown(Slider* slider, bool on) {
    if (slider) slider->gameObject().SetActive(on);
}

}  // namespace

// An interface element (the framed picture's face) lies in screen pixels; the tools move everything in the
// camera's world units, so its points are carried through the camera both ways.
bool YSFaceEdirtorTools::OnCanvas(const YSUICharElement& e) const {
    // True also guarantees a camera, which ToWorld and SetPosition then use without checking. With
    // no camera an interface element's points pass through unconverted.
    return _camera && e.WorldObj && e.WorldObj->GetComponent<RectTransform>();
}

Vector3 YSFaceEdirtorTools::ToWorld(const YSUICharElement& e, Vector3 p) const {
    if (!OnCanvas(e)) return p;
    const Vector3 w = _camera->ScreenToWorldPoint({p.x, p.y, 10});
    // Only x and y are converted; z stays the caller's, so the depth given to the camera does not
    // leak into the element's position.
    return {w.x, w.y, p.z};
}

// The caller must have checked WorldObj, as for SetPosition and Clamp; none of the three tests it
// again.
Vector3 YSFaceEdirtorTools::Position(const YSUICharElement& e) const {
    return ToWorld(e, e.WorldObj->transform().position());
}

void YSFaceEdirtorTools::SetPosition(const YSUICharElement& e, Vector3 world) const {
    Transform& t = e.WorldObj->transform();
    if (!OnCanvas(e)) {
        t.SetPosition(world);
        return;
    }
    // For an interface element the z of the given point is ignored and the element keeps its own;
    // other elements take the whole point.
    const Vector3 s = _camera->WorldToScreenPoint({world.x, world.y, 0});
    t.SetPosition({s.x, s.y, t.position().z});
}

// Looked up afresh for each operation, because the selection can change between two calls. Null
// means there is no editor or no valid selection, and callers then do nothing.
YSUICharElement* YSFaceEdirtorTools::Current() const {
    if (_editorType == EditorType::Face) {
        YSFaceEditor* editor = YSFaceEditor::GetInstance();
        return editor ? editor->CurUIElement() : nullptr;
    }
    EnvironmentEditor* frame = EnvironmentEditor::GetInstance();
    return frame ? frame->CurUIElement() : nullptr;
}

// The right bound follows the screen's shape while MinX is fixed. With a camera size of 5 and an
// aspect of 2, wide is 10, which gives 5 for the face and about 7.7 for the framed picture.
float YSFaceEdirtorTools::MaxX() const {
    const Camera* camera = _camera.Get();
    const float size = camera ? camera->orthographicSize() : 5;
    const float wide = size * Screen::aspect();
    return _editorType == EditorType::Environment ? wide / 1.3f : wide * 0.5f;
}

void YSFaceEdirtorTools::Init(EditorType editorType) {
    // Set before anything else, because S1, S2, Current, MinX and MaxX all depend on it.
    _editorType = editorType;
    _curBtnType = BtnType::Move;
    if (const Camera* camera = _camera.Get()) _maxAllowdMovementLength = camera->orthographicSize();
    if (GameObject* picker = _colorPickerPanelObj.Get()) picker->SetActive(false);
    // Until the first measurement finishes the area is all zeros, so gestures are refused almost
    // everywhere. A later Init keeps the old bounds until the new ones are read.
    StartRoutine(MeasureTouchArea());
    ShowTool(_curBtnType);
}

Routine YSFaceEdirtorTools::MeasureTouchArea() {
    co_await WaitSeconds(0.5f);
    const Camera* camera = _camera.Get();
    if (!camera) co_return;
    // A marker that is not set counts as the world origin rather than stopping the measurement.
    const auto screen = [camera](const Ref<Transform>& t) {
        Vector3 p = t ? t->position() : Vector3{};
        p.z = 0;
        return camera->WorldToScreenPoint(p);
    };
    _touchAreaMinX = screen(_touchAreaMinXRT).x;
    _touchAreaMaxX = screen(_touchAreaMaxXRT).x;
    _touchAreaMaxY = screen(_touchAreaMaxYRT).y;
    _touchAreaMinY = 0;
}

bool YSFaceEdirtorTools::IsInTouchArea(Vector2 p) const {
    return _touchAreaMinX <= p.x && p.x <= _touchAreaMaxX && _touchAreaMinY <= p.y && p.y <= _touchAreaMaxY;
}

void YSFaceEdirtorTools::ShowTool(BtnType type) {
    _curBtnType = type;
    for (const BgSelected& mark : _bgSelectdList)
        if (mark.Obj) mark.Obj->SetActive(false);
    // The designer's bar and the framed picture's each mark their own button of the tool.
    for (const BgSelected& mark : _bgSelectdList)
        if (mark.Type == _curBtnType && mark.Obj) mark.Obj->SetActive(true);
}

void YSFaceEdirtorTools::MoveBtnClicked() {
    SetShown(S1(), true);
    SetShown(S2(), true);
    if (GameObject* picker = _colorPickerPanelObj.Get()) picker->SetActive(false);
    // The tool has to change before the sliders are refreshed, since UpdateSlidersValue reads the
    // current tool to decide what they show.
    ShowTool(BtnType::Move);
    UpdateSlidersValue();
}

void YSFaceEdirtorTools::ScaleBtnClicked() {
    SetShown(S1(), true);
    SetShown(S2(), true);
    if (GameObject* picker = _colorPickerPanelObj.Get()) picker->SetActive(false);
    ShowTool(BtnType::Scale);
    UpdateSlidersValue();
}

void YSFaceEdirtorTools::RotateBtnClicked() {
    SetShown(S1(), true);
    // Only the angle about z can be edited, so one slider is enough.
    SetShown(S2(), false);
    if (GameObject* picker = _colorPickerPanelObj.Get()) picker->SetActive(false);
    ShowTool(BtnType::Rotate);
    UpdateSlidersValue();
}

void YSFaceEdirtorTools::ColorBtnClicked() {
    SetShown(S1(), false);
    SetShown(S2(), false);
    if (GameObject* picker = _colorPickerPanelObj.Get()) picker->SetActive(true);
    ShowTool(BtnType::Color);
    // The picker starts from the element's present colour, so opening it does not show the colour
    // of an element edited earlier.
    const YSUICharElement* e = Current();
    if (ColorPicker* picker = _colorPicker.Get(); picker && e && e->WorldSR)
        picker->SetColor(e->WorldSR->color());
}

// The inverse of the slider handlers: the middle of a slider, 0.5, stands for the element's first
// position or scale. Values are set without notifying, otherwise the handlers would run and write
// the element again.
void YSFaceEdirtorTools::UpdateSlidersValue() {
    const YSUICharElement* e = Current();
    if (!e || !e->WorldObj) return;
    const Transform& t = e->WorldObj->transform();
    const float L = _maxAllowdMovementLength, S = _maxAllowdScaleValue;
    const auto set = [](Slider* slider, float v) {
        if (slider) slider->SetValueWithoutNotify(v);
    };
    switch (_curBtnType) {
        // With L = 5, an element 2 units right of its first position gives (5 + 2) / 10 = 0.7.
        case BtnType::Move:
            set(S1(), (L + (Position(*e).x - ToWorld(*e, e->FirstPosition).x)) / (2 * L));
            set(S2(), (L + (Position(*e).y - ToWorld(*e, e->FirstPosition).y)) / (2 * L));
            break;
        case BtnType::Scale:
            set(S1(), (S + (t.localScale().x - e->FirstScale.x)) / (2 * S));
            set(S2(), (S + (t.localScale().y - e->FirstScale.y)) / (2 * S));
            break;
        case BtnType::Rotate:
            set(S1(), t.eulerAngles().z / 360);
            break;
        case BtnType::Color:
            break;
    }
}

// The position bounds are absolute world limits, not distances from the first position. A negative
// scale is raised to the minimum, so an element cannot be flipped by scaling it past zero.
void YSFaceEdirtorTools::Clamp(const YSUICharElement& e) const {
    Transform& t = e.WorldObj->transform();
    Vector3 p = Position(e);
    if (p.x < MinX())
        p.x = MinX();
    else if (p.x > MaxX())
        p.x = MaxX();
    const float L = _maxAllowdMovementLength;
    if (p.y < -L)
        p.y = -L;
    else if (p.y > L)
        p.y = L;
    SetPosition(e, p);
    Vector3 k = t.localScale();
    if (k.x < _minAllowdScaleValue) k.x = _minAllowdScaleValue;
    if (k.y < _minAllowdScaleValue) k.y = _minAllowdScaleValue;
    if (k.x > _maxAllowdScaleValue) k.x = _maxAllowdScaleValue;
    if (k.y > _maxAllowdScaleValue) k.y = _maxAllowdScaleValue;
    t.SetLocalScale(k);
}

// Only the face designer has a record to write here; for the framed picture the call does nothing.
void YSFaceEdirtorTools::Record() {
    if (_editorType != EditorType::Face) return;
    YSFaceEditor* editor = YSFaceEditor::GetInstance();
    YSCharElementSaveData* data = editor ? editor->CurElementData() : nullptr;
    const YSUICharElement* e = Current();
    if (!data || !e || !e->WorldObj) return;
    const Transform& t = e->WorldObj->transform();
    if (e->WorldSR) data->Color.SetColor(e->WorldSR->color());
    // The raw position is stored, not the world one from Position(), because YSFaceEditor gives it
    // straight back to the transform when it loads a face.
    data->Position = t.position();
    data->Scale = t.localScale();
    data->Rotation = t.eulerAngles();
}

void YSFaceEdirtorTools::OnSlider1ValueChanged() {
    YSUICharElement* e = Current();
    if (!e || !e->WorldObj || !S1()) return;
    Transform& t = e->WorldObj->transform();
    const float v = S1()->value(), L = _maxAllowdMovementLength, S = _maxAllowdScaleValue;
    switch (_curBtnType) {
        case BtnType::Rotate: {
            const Vector3 a = t.eulerAngles();
            t.SetEulerAngles({a.x, a.y, v * 360});
            break;
        }
        case BtnType::Scale: {
            Vector3 k = t.localScale();
            // With a first scale of 1 and S = 2, a value of 0.625 gives 1 - 2 + 2.5 = 1.5. At 0
            // the result is -1, which Clamp lifts to the minimum.
            k.x = e->FirstScale.x - S + 2 * v * S;
            t.SetLocalScale(k);
            Clamp(*e);
            break;
        }
        case BtnType::Move: {
            Vector3 p = Position(*e);
            // With L = 5, a value of 0.7 gives the first x - 5 + 7, two units to the right,
            // matching UpdateSlidersValue.
            p.x = ToWorld(*e, e->FirstPosition).x - L + 2 * v * L;
            SetPosition(*e, p);
            Clamp(*e);
            break;
        }
        case BtnType::Color:
            break;
    }
    Record();
}

// Handles y as the first slider handles x. Rotation has no second value, so that tool changes
// nothing here.
void YSFaceEdirtorTools::OnSlider2ValueChanged() {
    YSUICharElement* e = Current();
    if (!e || !e->WorldObj || !S2()) return;
    Transform& t = e->WorldObj->transform();
    const float v = S2()->value(), L = _maxAllowdMovementLength, S = _maxAllowdScaleValue;
    if (_curBtnType == BtnType::Scale) {
        Vector3 k = t.localScale();
        k.y = e->FirstScale.y - S + 2 * v * S;
        t.SetLocalScale(k);
        Clamp(*e);
    } else if (_curBtnType == BtnType::Move) {
        Vector3 p = Position(*e);
        p.y = ToWorld(*e, e->FirstPosition).y - L + 2 * v * L;
        SetPosition(*e, p);
        Clamp(*e);
    }
    Record();
}

void YSFaceEdirtorTools::OnColorValueChanged() {
    YSUICharElement* e = Current();
    if (!e || !e->WorldSR || !_colorPicker) return;
    e->WorldSR->SetColor(_colorPicker->color());
    Record();
}

void YSFaceEdirtorTools::ResetCurUIElement() {
    YSUICharElement* e = Current();
    if (!e || !e->WorldObj) return;
    Transform& t = e->WorldObj->transform();
    // The first position is kept in the element's own space, screen pixels for an interface
    // element, so it is set directly without conversion.
    t.SetPosition(e->FirstPosition);
    t.SetLocalScale(e->FirstScale);
    const Vector3 a = t.eulerAngles();
    t.SetEulerAngles({a.x, a.y, 0});
    UpdateSlidersValue();
}

void YSFaceEdirtorTools::LateUpdate() {
    // Touches as the device gives them; on a desktop the mouse plays one finger and its wheel the pinch.
    std::vector<Touch> touches = Input::touches();
    const Vector3 mouse = Input::mousePosition();
    const Vector2 mouse2{mouse.x, mouse.y};
    const Vector2 wheel = Input::mouseScrollDelta();
    if (touches.empty()) {
        if (Input::GetMouseButton(0)) {
            Touch t;
            t.position = mouse2;
            // The press frame gets a zero delta; otherwise the element would jump by the distance
            // the mouse travelled since the last frame.
            t.deltaPosition = _mouseDragging ? mouse2 - _lastMouse : Vector2{};
            t.phase = _mouseDragging ? TouchPhase::Moved : TouchPhase::Began;
            touches.push_back(t);
        }
        // Updated before the early returns below, so the drag state stays right even while no
        // element is selected.
        _mouseDragging = Input::GetMouseButton(0);
        _lastMouse = mouse2;
    }
    YSUICharElement* e = Current();
    if (!e || !e->WorldObj || !gameObject().activeInHierarchy()) return;
    Transform& t = e->WorldObj->transform();
    if (touches.empty()) {
        if (wheel.y == 0 || !IsInTouchArea(mouse2)) return;
        Vector3 k = t.localScale();
        // One notch adds 1 * 10 / 100 = 0.1 to both scales.
        k.x += wheel.y * kWheelPinchPixels / 100;
        k.y += wheel.y * kWheelPinchPixels / 100;
        t.SetLocalScale(k);
        Clamp(*e);
    } else {
        // The first finger alone decides whether a gesture counts; the second may lie outside the
        // area.
        if (!IsInTouchArea(touches[0].position)) return;
        if (touches.size() == 1) {
            // Dropping to one finger ends the pinch, so a second finger coming back starts from
            // new reference points.
            _pinching = false;
            if (touches[0].phase == TouchPhase::Moved) {
                const Vector3 p = Position(*e);
                SetPosition(*e, {p.x + touches[0].deltaPosition.x * 0.01f,
                                 p.y + touches[0].deltaPosition.y * 0.01f, p.z});
                Clamp(*e);
            }
        } else if (touches.size() == 2) {
            // The first frame of a pinch only stores the fingers' places. The second test covers a
            // pinch whose beginning was not handled here, for example because the first finger was
            // still outside the area.
            if (touches[1].phase == TouchPhase::Began || !_pinching) {
                oldTouch1 = touches[0].position;
                oldTouch2 = touches[1].position;
                _pinching = true;
                return;
            }
            const float d = Vector2::Distance(touches[0].position, touches[1].position);
            const float d0 = Vector2::Distance(oldTouch1, oldTouch2);
            Vector3 k = t.localScale();
            // Fingers that spread from 250 to 300 pixels add 0.5 to both scales.
            k.x += (d - d0) / 100;
            k.y += (d - d0) / 100;
            t.SetLocalScale(k);
            Clamp(*e);
            // The reference follows the fingers, so each frame adds only its own change rather
            // than the whole spread again.
            oldTouch1 = touches[0].position;
            oldTouch2 = touches[1].position;
        }
    }
    UpdateSlidersValue();
    Record();
}

}  // namespace vk
