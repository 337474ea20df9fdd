/*
 * Shows the designed face in one of two frames and turns the chosen frame into a picture file.
 * Init notes where both faces start, hides the world view and opens frame 1; FrameBtnClicked then
 * makes one face the current element that CurUIElement hands out. Sharing goes from the caption
 * popup to a routine that enlarges the frame to fit the screen, waits for it to be drawn, reads
 * the pixels back and restores the layout. While that runs, _capturing keeps the back key from
 * acting. BackBtnClicked undoes the switch and returns to the face designer.
 */
#include "editor/EnvironmentEditor.h"

#include <cmath>

#include "core/IAnalyticsManager.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/SceneService.h"
#include "core/StoreLink.h"
#include "editor/YSFaceEdirtorTools.h"
#include "editor/YSFaceEditor.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(CDFrameBtn, Component, BgSelected);
// The RunTime members are left out: the caption, the face and the start positions last no longer
// than the running editor.
VK_TYPE(EnvironmentEditor, Component, _panel, _camera, _canvasScaler, _frame1Btn, _frame2Btn, _frame1Obj,
        _frame2Obj, _backBtn, _shareBtn, _worldCharParentObj, _captionPopupObj, _captionIT, _waitingObj,
        _waterMarkList, _leftArea, _rightArea, _scaleFactor, _localizationSystem, _frame1CharacterRenderer,
        _frame2CharacterRenderer, _faceEdirtorTools);
VK_METHODS(EnvironmentEditor, BackBtnClicked, FrameBtnClicked, ShareBtnClicked, CaptionPopupShareBtnClicked,
           TakeScreenShotAndShare);

namespace {

void Report(const char* event) {
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent(event);
}

// Gives null for an empty Ref or a root object, so callers have to check the result.
GameObject* ParentOf(const Ref<GameObject>& obj) {
    const Transform* parent = obj ? obj->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void EnvironmentEditor::SetShown(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

// A frame relatively taller than the screen is fitted by height, another by width. On a 1920 x
// 1080 screen an 800 x 600 frame gives 1080 / 600 = 1.8, and a 1600 x 400 frame gives 1920 / 1600
// = 1.2. A size of zero or less gives 1, which leaves the scale alone and avoids dividing by zero.
float EnvironmentEditor::FitFactor(float frameW, float frameH, float screenW, float screenH) {
    if (frameW <= 0 || frameH <= 0 || screenW <= 0 || screenH <= 0) return 1;
    return frameH / frameW > screenH / screenW ? 1080 / frameH : (screenW / (screenH / 1080)) / frameW;
}

void EnvironmentEditor::Init(std::shared_ptr<const FaceInfoSaveData> faceInfo) {
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get())
        tools->Init(YSFaceEdirtorTools::EditorType::Environment);
    const float aspect = Screen::aspect();
    // On screens narrower than this the side areas shrink with the aspect: 1.5 with a _scaleFactor
    // of 0.6 gives a scale of 0.9. Wider screens keep the scale they have.
    if (aspect < 1.67f) {
        const float a = aspect * _scaleFactor;
        for (const Ref<Transform>* side : {&_leftArea, &_rightArea})
            if (Transform* t = side->Get()) t->SetLocalScale({a, a, a});
    }
    _curUIElement = YSUICharElement{};
    _faceInfo = std::move(faceInfo);
    // The start positions and scales must be noted before FrameBtnClicked below, which copies them
    // into the current element.
    if (const YSUICharacterRenderer* r = _frame1CharacterRenderer.Get()) {
        _frame1FirstPosition = r->transform().position();
        _frame1FirstScale = r->transform().localScale();
    }
    if (const YSUICharacterRenderer* r = _frame2CharacterRenderer.Get()) {
        _frame2FirstPosition = r->transform().position();
        _frame2FirstScale = r->transform().localScale();
    }
    for (const auto& mark : _waterMarkList) SetShown(mark, false);
    // The parent is hidden, not the face object itself; BackBtnClicked shows the same parent
    // again.
    if (GameObject* view = ParentOf(_worldCharParentObj)) view->SetActive(false);
    for (const Ref<RectTransform>* frame : {&_frame1Obj, &_frame2Obj})
        if (RectTransform* f = frame->Get()) f->gameObject().SetActive(false);
    ShowPanel();
    FrameBtnClicked(1);
}

IBackOperation::SectionState EnvironmentEditor::BackKeyState() const {
    const GameObject* panel = _panel.Get();
    // During a capture the back key has no section to act on, so it cannot leave the editor while
    // the frame's layout is changed.
    if (!panel || !panel->activeInHierarchy() || _capturing) return SectionState::None;
    return SectionState::CharacterDesign_part2;
}

void EnvironmentEditor::ShowPanel() {
    SetShown(_panel, true);
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::CharacterDesign_part2);
}

void EnvironmentEditor::HidePanel() {
    SetShown(_panel, false);
}

void EnvironmentEditor::FrameBtnClicked(int frameIdx) {
    // Both marks go off first, so at most one button looks selected afterwards.
    for (const Ref<CDFrameBtn>* btn : {&_frame1Btn, &_frame2Btn})
        if (const CDFrameBtn* b = btn->Get()) SetShown(b->BgSelected, false);
    const auto show = [](const Ref<RectTransform>& frame, bool on) {
        if (RectTransform* f = frame.Get()) f->gameObject().SetActive(on);
    };
    YSUICharacterRenderer* renderer = nullptr;
    float factor = 1;
    // Any other index leaves the frames and the current element as they are; only the marks are
    // cleared and the tools reset.
    if (frameIdx == 1 || frameIdx == 2) {
        const bool one = frameIdx == 1;
        if (const CDFrameBtn* b = (one ? _frame1Btn : _frame2Btn).Get()) SetShown(b->BgSelected, true);
        show(_frame1Obj, one);
        show(_frame2Obj, !one);
        renderer = (one ? _frame1CharacterRenderer : _frame2CharacterRenderer).Get();
        // Each frame draws the same face at its own scale.
        factor = one ? 0.7f : 0.38f;
        if (renderer) {
            renderer->Init(_faceInfo, factor);
            // The current element is pointed at this frame's face together with the start position
            // and scale noted in Init, so all three belong to the same frame.
            _curUIElement.WorldObj.Reset(&renderer->gameObject());
            _curUIElement.FirstPosition = one ? _frame1FirstPosition : _frame2FirstPosition;
            _curUIElement.FirstScale = one ? _frame1FirstScale : _frame2FirstScale;
        }
    }
    // Comes last, once the current element describes the newly chosen frame.
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get()) tools->ResetCurUIElement();
}

void EnvironmentEditor::BackBtnClicked() {
    if (YSUICharacterRenderer* r = _frame1CharacterRenderer.Get()) r->ClearUIFace();
    if (YSUICharacterRenderer* r = _frame2CharacterRenderer.Get()) r->ClearUIFace();
    if (GameObject* view = ParentOf(_worldCharParentObj)) view->SetActive(true);
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get()) {
        // The tools go back to face editing before their sliders are updated, the reverse of the
        // switch made in Init.
        tools->Init(YSFaceEdirtorTools::EditorType::Face);
        tools->UpdateSlidersValue();
    }
    if (YSFaceEditor* designer = YSFaceEditor::GetInstance()) designer->ShowPanel();
    HidePanel();
}

void EnvironmentEditor::ShareBtnClicked() {
    Report("Btn_EnvironmentEditorShareBtn_Clicked");
    SetShown(_captionPopupObj, true);
}

void EnvironmentEditor::CaptionPopupShareBtnClicked() {
    Report("Btn_EnvironmentEditorCaptionPopupShareBtn_Clicked");
    const std::string typed = _captionIT ? _captionIT->text() : std::string();
    LocalizationSystem* texts = _localizationSystem.Get();
    // The assigned localization system is preferred and the shared instance is the fallback; with
    // neither, the caption is just the typed text, a line break and the store link.
    if (!texts) texts = LocalizationSystem::GetInstance();
    _caption =
        typed + "\n" +
        (texts ? texts->GetTextByKey(MainStoryName::Casual, "UI/character_design/created_by_download_link")
               : std::string()) +
        StoreLink();
    // The popup and the buttons are hidden before the routine starts, so they are not on screen
    // when the pixels are read. The routine brings the buttons back on both of its ways out.
    SetShown(_captionPopupObj, false);
    DeactiveUI();
    TakeScreenShotAndShare();
}

void EnvironmentEditor::TakeScreenShotAndShare() {
    StartRoutine(IETakeScreenShotAndShare());
}

void EnvironmentEditor::ActiveUI() {
    SetShown(_backBtn, true);
    SetShown(_shareBtn, true);
}

void EnvironmentEditor::DeactiveUI() {
    SetShown(_backBtn, false);
    SetShown(_shareBtn, false);
}

Routine EnvironmentEditor::IETakeScreenShotAndShare() {
    RectTransform* frame = nullptr;
    // If both frames were active, the first would be taken.
    if (_frame1Obj && _frame1Obj->gameObject().activeInHierarchy())
        frame = _frame1Obj.Get();
    else if (_frame2Obj && _frame2Obj->gameObject().activeInHierarchy())
        frame = _frame2Obj.Get();
    if (!frame) {
        // Nothing to capture: the screen goes back to normal.
        Log::Error("No frame is active");
        ActiveUI();
        SetShown(_waitingObj, false);
        co_return;
    }
    // Set after the early exit above, so a call without an active frame cannot leave the flag on.
    _capturing = true;
    CanvasScaler* scaler = _canvasScaler.Get();
    // The layout is noted before anything changes, as the end of the routine puts back exactly
    // these values.
    const Vector2 resolution = scaler ? scaler->referenceResolution : Vector2{};
    const Vector3 scale = frame->transform().localScale();
    const Vector2 anchored = frame->anchoredPosition();
    const Rect r = frame->rect();
    const float f = FitFactor(r.width, r.height, static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::height()));
    frame->transform().SetLocalScale({scale.x * f, scale.y * f, scale.z * f});
    frame->SetAnchoredPosition({0, 0});
    // FitFactor reckons with a canvas 1080 units high, so the scaler is given that reference size
    // for the capture.
    if (scaler) scaler->referenceResolution = {1920, 1080};
    Canvas::ForceUpdateCanvases();

    // The new layout has to be drawn before it can be read; reading at once would catch the old
    // picture.
    co_await WaitFrames(2);
    co_await WaitEndOfFrame();

    // A screen-space canvas gives its corners in screen pixels.
    const auto corners = frame->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their difference is the size. The casts drop fractions: a
    // corner at 100.6 becomes pixel 100.
    PixelArea area;
    area.x = static_cast<int>(corners[0].x);
    area.y = static_cast<int>(corners[0].y);
    area.width = static_cast<int>(corners[2].x - corners[0].x);
    area.height = static_cast<int>(corners[2].y - corners[0].y);
    const std::filesystem::path file = Paths::CacheFolder() / kPictureFile;
    PixelImage picture;
    RenderSystem* render = RenderSystem::Current();
    bool written = false;
    if (render && render->CaptureScreen(picture, area)) {
        // The fourth byte of each pixel is its alpha; setting it to 255 makes the picture fully
        // opaque.
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;  // an RGB picture
        std::string error;
        written = WritePng(file.string(), picture, error);
        if (!written)
            Log::Error("[Share] the framed picture cannot be written to {}: {}", file.string(), error);
    }
    // Shown only after the pixels have been read, so the waiting sign is not in the picture.
    SetShown(_waitingObj, true);
    if (written) {
        // No share sheet on this platform: what would be shared is logged.
        Log::Info("[Share] the picture is in {}; this platform has no share sheet; caption: {}",
                  file.string(), _caption);
    } else {
        // Nothing drawn to read (a run without a window) or nothing written: nothing is offered for sharing.
        Log::Warning("[Share] no picture of the frame was taken; nothing is shared");
    }

    // Runs whether or not a picture was written, so a failed capture also gets its layout and
    // buttons back.
    co_await WaitFrames(2);
    frame->transform().SetLocalScale(scale);
    frame->SetAnchoredPosition(anchored);
    if (scaler) scaler->referenceResolution = resolution;
    Canvas::ForceUpdateCanvases();
    ActiveUI();
    SetShown(_waitingObj, false);
    // Cleared last, so the back key works again only once the layout is restored.
    _capturing = false;
}

}  // namespace vk
