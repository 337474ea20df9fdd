/*
 * Builds a row of choosable pictures from a project's accused, unfolds it with staggered fades
 * when the frame is pressed, and shows the picked one inside the masked frame. Init must run
 * first: it stores the helpers, makes the row, then calls the virtual placement steps that the
 * derived classes fill in. Presses go from OnUpdate to the row, the frame or the folding step. Two
 * shared flags, _fadeAnimationEnd and _choosablePicturesDisabled, keep openings from overlapping
 * and let waiting routines quit after a fold.
 */
#include "interrogation/Picture.h"

#include "core/DataLists.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "interrogation/BoardController.h"
#include "interrogation/ChoosablePicture.h"
#include "interrogation/InterrogationProjectData.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE(Picture, Component, _isLocked, _projectName, _frame, _choosablePictureTemplate,
        _choosablePictureParent, _mask, _fadeInTime, _showTime, _localScale);
VK_TYPE(PictureOnBoard, Picture, _hasFirstImage, _firstImageTemplate, _firsImageName, _realAccusedName,
        _stickerList);
VK_TYPE(NextAccusedPicture, Picture, _main2Scene, _finishButton, _nextDayPoint2, _nextDay, _sticker, _yPad);
VK_METHODS(NextAccusedPicture, FinishButtonOnClicked);

namespace {
// Rows of more than seven accused shrink on screens narrower than 2:1.
constexpr int kLongRow = 7;
// The quotient is a whole number: 1920 by 1080 gives 1 and shrinks a row of eight, 2400 by 1080
// gives 2 and does not. The max keeps a zero height from dividing.
bool LongRowMustShrink(const InterrogationProjectData* project) {
    return project && static_cast<int>(project->AccusedDocDataList.size()) > kLongRow &&
           Screen::width() / std::max(1, Screen::height()) <= 1;
}
}  // namespace

// Puts both flags back to rest; with _fadeAnimationEnd left false, EnableChoosablePictures would
// return before starting any fade.
void Picture::OnEnable() {
    _fadeAnimationEnd = true;
    _choosablePicturesDisabled = true;
}

void Picture::Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
                   BoardController* boardController, SceneLoader* sceneLoader, SoundObject* boardSound,
                   SoundObject* chooseSound) {
    _choosablePictureParentLayer = choosablePictureParentLayer;
    _boardController = boardController;
    _sceneLoader = sceneLoader;
    _boardSound = boardSound;
    _chooseSound = chooseSound;
    _choosablePictureList.clear();
    if (project && _choosablePictureTemplate)
        for (const auto& accused : project->AccusedDocDataList) {
            if (!accused) continue;
            GameObject* made = _choosablePictureTemplate->Instantiate(_choosablePictureParent.Get());
            auto* choosable = made ? made->GetComponent<ChoosablePicture>() : nullptr;
            if (!choosable) continue;
            choosable->SetImage(accused->PictureOnDoc.Get());
            choosable->SetName(accused->Name);
            _choosablePictureList.emplace_back(choosable);
        }
    // The frame goes first because NextAccusedPicture lays its row out from the frame's height,
    // and its DisableChoosablePictures override slides the frame back to the x recorded there.
    InitFramePosition();
    InitChoosablePicturesPositions();
    DisableChoosablePictures();
}

void Picture::OnUpdate() {
    if (!Input::GetMouseButtonDown(0)) return;
    GameObject* hit = Room2Pointer::ObjectUnderPointer();
    if (hit)
        for (const auto& c : _choosablePictureList)
            if (c && (&c->gameObject() == hit || hit->transform().IsChildOf(&c->transform())))
                return ChoosablePictureOnClicked(c.Get());
    if (hit && _frame && hit == _frame.Get()) return OnClicked();
    DisableChoosablePictures();
}

void Picture::OnClicked() {
    if (_isLocked) return;
    EnableChoosablePictures();
    if (_chooseSound) _chooseSound->Play();
}

void Picture::EnableChoosablePictures() {
    _choosablePicturesDisabled = false;
    _isExpand = true;
    // While an opening still runs no second set of routines starts; the waiting ones read the
    // flags just set.
    if (!_fadeAnimationEnd) return;
    _fadeAnimationEnd = false;
    // Show takes each picture's current height as the end of its slide, so heights must be back at
    // rest before it runs.
    SetChoosablePicturesToFirstLocalPositions();
    const int n = static_cast<int>(_choosablePictureList.size());
    // With an empty row no routine would set the flag back.
    if (n == 0) _fadeAnimationEnd = true;
    // Starts are spread over _showTime: at 0.5 s and five pictures the delays are 0, 0.1, 0.2, 0.3
    // and 0.4 s.
    for (int i = 0; i < n; ++i)
        StartRoutine(
            Show(_choosablePictureList[i], _showTime * static_cast<float>(i) / static_cast<float>(n), i, n));
}

Routine Picture::Show(Ref<ChoosablePicture> choosable, float delay, int curIndex, int count) {
    co_await WaitSeconds(delay);
    // The row may have been folded, or the picture destroyed, during the wait; the flag is
    // released here too so the next opening can start.
    if (_choosablePicturesDisabled || !choosable) {
        _fadeAnimationEnd = true;
        co_return;
    }
    choosable->gameObject().SetActive(true);
    Transform& t = choosable->transform();
    const float y = t.localPosition().y;
    t.SetLocalPosition({t.localPosition().x, -0.5f, t.localPosition().z});
    Tweens::LocalMoveY(t, y, _fadeInTime).SetEase(Ease::Linear);
    for (float time = 0; time < _fadeInTime && choosable; time += Time::DeltaTime()) {
        choosable->SetAlpha(time / _fadeInTime);
        co_await NextFrame();
    }
    if (choosable) choosable->SetAlpha(1);
    if (curIndex == count - 1) _fadeAnimationEnd = true;
}

void Picture::DisableChoosablePictures() {
    _isExpand = false;
    _choosablePicturesDisabled = true;
    for (const auto& c : _choosablePictureList)
        if (c) c->gameObject().SetActive(false);
}

void Picture::SetChoosablePicturesToFirstLocalPositions() {
    for (std::size_t i = 0;
         i < _choosablePictureList.size() && i < _choosablePictureFirstLocalPositionList.size(); ++i)
        if (_choosablePictureList[i])
            _choosablePictureList[i]->transform().SetLocalPosition(
                _choosablePictureFirstLocalPositionList[i]);
}

void Picture::RecordFirstLocalPositions() {
    _choosablePictureFirstLocalPositionList.clear();
    // A null entry stores a zero vector to keep the indexes of both lists matched.
    for (const auto& c : _choosablePictureList)
        _choosablePictureFirstLocalPositionList.push_back(c ? c->transform().localPosition() : Vector3{});
}

void Picture::LayOutRow(Vector3 first) {
    // A twentieth of the width is the gap: a width of 2 puts pictures at 0, 2.1 and 4.2 from the
    // first.
    const float a = GetFramWidth();
    for (std::size_t i = 0; i < _choosablePictureList.size(); ++i)
        if (_choosablePictureList[i])
            _choosablePictureList[i]->transform().SetPosition(
                {first.x + static_cast<float>(i) * (a + a / 20), first.y, first.z});
}

void Picture::ChoosablePictureOnClicked(ChoosablePicture* choosable) {
    if (!choosable) return;
    InitImage(choosable->ImageTemplate.Get());
    ChoosedAccusedName = NullableText(choosable->GetName());
    if (_chooseSound) _chooseSound->Play();
}

void Picture::InitImage(const Prefab* image) {
    // Checked before the old children go, so a missing image leaves the shown picture in place.
    if (!_mask || !image) return;
    // Counts down because DestroyImmediate removes a child at once and shifts those after it.
    for (int i = _mask->childCount() - 1; i >= 0; --i)
        Object::DestroyImmediate(&_mask->GetChild(i)->gameObject());
    GameObject* shown = image->Instantiate(_mask.Get());
    if (!shown) return;
    shown->transform().SetLocalScale(_localScale);
    if (const Renderer* frame = _frame ? _frame->GetComponent<Renderer>() : nullptr) {
        const Bounds b = frame->bounds();
        const float d = Room2Pointer::GetTopAndPivotDifferent(*shown);
        // The pivot sits d and a fifth of the frame's height below the frame's top: top 3, height
        // 1 and d 0.4 give y 2.4.
        shown->transform().SetPosition({_frame->transform().position().x, b.max().y - d - b.size().y / 5, 0});
        Room2Pointer::DrawOverFrame(*shown, frame);
    }
    Room2Pointer::ShowOnlyInsideMask(*shown);
}

float Picture::GetFramWidth() const {
    return _choosablePictureList.empty() || !_choosablePictureList.front()
               ? 0
               : _choosablePictureList.front()->BackgroundWidth();
}

// --- A slot of the board ---

void PictureOnBoard::Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
                          BoardController* boardController, SceneLoader* sceneLoader, SoundObject* boardSound,
                          SoundObject* chooseSound) {
    // Shrunk before the base Init makes the row under this parent: a later change of scale would
    // pull the placed pictures together.
    if (LongRowMustShrink(project) && _choosablePictureParent)
        _choosablePictureParent->SetLocalScale({0.7f, 0.7f, 0.7f});
    Picture::Init(project, choosablePictureParentLayer, boardController, sceneLoader, boardSound,
                  chooseSound);
    for (const auto& sticker : _stickerList)
        if (sticker) sticker->SetActive(false);
    // One sticker is picked per Init and reused for later choices; an empty list gives 0, which
    // ShowSticker turns away.
    _stickerIdx = _stickerList.empty() ? 0 : Random::Range(0, static_cast<int>(_stickerList.size()));
    // The preset image and name are only displayed; ChoosedAccusedName is not set by them.
    if (_hasFirstImage) {
        InitImage(_firstImageTemplate.Get());
        ShowSticker(_firsImageName);
    }
}

void PictureOnBoard::ShowSticker(const std::string& name) {
    if (_stickerIdx >= static_cast<int>(_stickerList.size()) || !_stickerList[_stickerIdx]) return;
    GameObject& sticker = *_stickerList[_stickerIdx];
    sticker.SetActive(true);
    if (auto* label = sticker.GetComponentInChildren<WorldTextRenderer>(true)) label->SetText(name);
}

GameObject* PictureOnBoard::ShownSticker() const {
    for (const auto& sticker : _stickerList)
        if (sticker && sticker->activeSelf()) return sticker.Get();
    return nullptr;
}

void PictureOnBoard::OnClicked() {
    Picture::OnClicked();
    if (!_boardController || _isLocked) return;
    const Renderer* frame = _frame ? _frame->GetComponent<Renderer>() : nullptr;
    const Camera* camera = Camera::main();
    const Vector3 at = transform().position();
    // Aims one frame height above the picture and keeps the camera's depth: picture y 1 and frame
    // height 0.8 give 1.8.
    _boardController->MoveCameraOnPicture({at.x, at.y + (frame ? frame->bounds().size().y : 0),
                                           camera ? camera->transform().position().z : at.z});
}

void PictureOnBoard::ChoosablePictureOnClicked(ChoosablePicture* choosable) {
    Picture::ChoosablePictureOnClicked(choosable);
    DisableChoosablePictures();
    ShowSticker(ChoosedAccusedName.Text());
}

void PictureOnBoard::InitChoosablePicturesPositions() {
    if (!_choosablePictureParent) return;
    const float a = GetFramWidth();
    const int n = static_cast<int>(_choosablePictureList.size());
    LayOutRow(_choosablePictureParent->position());
    Vector3 at = _choosablePictureParent->position();
    // Moving the parent carries the row, roughly centering it: width 2 and five pictures shift it
    // by 1 - 5 = -4, so offsets 0 to 8.4 become -4 to 4.4.
    _choosablePictureParent->SetPosition({at.x + a / 2 - a * static_cast<float>(n) / 2, at.y, at.z});
    if (_choosablePictureParentLayer)
        _choosablePictureParent->SetParent(_choosablePictureParentLayer.Get(), true);
    RecordFirstLocalPositions();
}

// --- The next-accused picture ---

void NextAccusedPicture::Init(InterrogationProjectData* project, Transform* choosablePictureParentLayer,
                              BoardController* boardController, SceneLoader* sceneLoader,
                              SoundObject* boardSound, SoundObject* chooseSound) {
    // The whole object shrinks here, so MoveFrame has to divide by this scale.
    if (LongRowMustShrink(project)) transform().SetLocalScale({0.45f, 0.45f, 0.45f});
    Picture::Init(project, choosablePictureParentLayer, boardController, sceneLoader, boardSound,
                  chooseSound);
}

void NextAccusedPicture::InitFramePosition() {
    Camera* camera = Camera::main();
    if (!camera || !_frame) return;
    // Screen point (width, 0) is the bottom right corner; the picture is set half a frame width
    // plus 0.02 left of it and 0.565 of a frame height above it.
    const Vector3 corner = camera->ScreenToWorldPoint({static_cast<float>(Screen::width()), 0, 1});
    const auto* sprite = _frame->GetComponent<SpriteRenderer>();
    const Vector2 size = sprite ? sprite->size() : Vector2{};
    const Vector3 at = transform().position();
    transform().SetPosition({corner.x - size.x * 0.5f - 0.02f, corner.y + size.y * 1.13f * 0.5f, at.z});
    // Parented to the camera so it stays in the corner when a board picture moves the view.
    transform().SetParent(&camera->transform(), true);
    _frameFirstX = _frame->transform().localPosition().x;
}

void NextAccusedPicture::InitChoosablePicturesPositions() {
    if (!_choosablePictureParent || !_frame) return;
    const float a = GetFramWidth();
    const int n = static_cast<int>(_choosablePictureList.size());
    const Vector3 parent = _choosablePictureParent->position();
    LayOutRow({parent.x, _frame->transform().position().y - _yPad, parent.z});
    // The row reaches left from the parent's old x: width 1 and four pictures shift it by 0.75 - 4
    // = -3.25, so offsets 0 to 3.15 become -3.25 to -0.1.
    _choosablePictureParent->SetPosition(
        {parent.x + 0.75f * a - a * static_cast<float>(n), parent.y, parent.z});
    RecordFirstLocalPositions();
}

void NextAccusedPicture::LateUpdate() {
    OnUpdate();
    if (_finishButton && Room2Pointer::PressedObject() == _finishButton.Get()) FinishButtonOnClicked();
}

void NextAccusedPicture::OnClicked() {
    Picture::OnClicked();
    MoveFrame();
}

void NextAccusedPicture::MoveFrame() {
    if (!_frame) return;
    float x = _frameFirstX;
    const float scale = transform().localScale().x;
    // Turns the row's width into local units; 1.06 just clears the 1.05 step of LayOutRow. Width
    // 0.5, eight pictures and scale 0.45 give about -9.42.
    if (_isExpand && scale != 0)
        x += GetFramWidth() * static_cast<float>(_choosablePictureList.size()) * -1.06f / scale;
    Tweens::LocalMoveX(_frame->transform(), x, 0.4f).SetEase(Ease::OutCubic);
}

void NextAccusedPicture::DisableChoosablePictures() {
    // The base call clears _isExpand, which makes MoveFrame slide the frame home.
    Picture::DisableChoosablePictures();
    MoveFrame();
}

void NextAccusedPicture::ChoosablePictureOnClicked(ChoosablePicture* choosable) {
    Picture::ChoosablePictureOnClicked(choosable);
    if (_sticker) _sticker->SetText(ChoosedAccusedName.Text());
    if (_nextDay && _nextDayPoint2) _nextDay->transform().SetPosition(_nextDayPoint2->position());
    DisableChoosablePictures();
    ShowFinishButton();
}

void NextAccusedPicture::ShowFinishButton() {
    // The target is a fixed local x, so choosing again leaves the button where it is.
    if (_finishButton) Tweens::LocalMoveX(_finishButton->transform(), -0.32f, 0.65f).SetEase(Ease::OutCubic);
}

void NextAccusedPicture::FinishButtonOnClicked() {
    // The day is saved and the scene load asked for once, however often the button is pressed.
    if (_finished) return;
    _finished = true;
    if (_chooseSound) _chooseSound->Play();
    // Saved before the board content is deactivated and the next scene requested.
    if (_boardController) _boardController->SaveDataDayPart2();
    if (_boardSound) _boardSound->FadeIn(2);
    if (_boardController) _boardController->DeactiveBoardContent();
    if (_sceneLoader && _main2Scene)
        _sceneLoader->LoadScene(_main2Scene.Get(), SceneLoader::SceneChange::Normal);
    gameObject().SetActive(false);
}

}  // namespace vk
