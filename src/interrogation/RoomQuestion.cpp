/*
 * Chooses the conversation of a question, plays it and strikes the question out. Each enable picks
 * the conversation into _currentConversation, which PlayQuestion later hands to
 * ConversationSystem3D, so the object must have been enabled before it is played. Derived classes
 * are meant to call RaiseCamera and start PlayQuestion from its callback. While the talk runs,
 * AnyConversationIsPlaying on the room manager is set.
 */
#include "interrogation/RoomQuestion.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/Room2Clipboard.h"
#include "interrogation/Room2Manager.h"
#include "interrogation/Room2UIController.h"
#include "interrogation/TimeController.h"
#include "story/ConversationSystem3D.h"

namespace vk {

VK_TYPE(RoomQuestion, Component, QuestionUsedBefor, _hasRandomFirstConversation, _firstConversationList,
        _firstConversation, _fitRedLineManually, _redLine);

namespace {
// The red line's sprite is 1.65 units wide at scale 1.
constexpr float kRedLineWidth = 1.65f;
}  // namespace

void RoomQuestion::OnEnable() {
    // An empty list falls back to the fixed conversation even when the random flag is set.
    if (_hasRandomFirstConversation && !_firstConversationList.empty())
        _currentConversation =
            _firstConversationList[Random::Range(0, static_cast<int>(_firstConversationList.size()))];
    else
        _currentConversation = _firstConversation;
    // Only the first enable hides the red line, so a question already struck through stays so when
    // its page is hidden and shown again.
    if (!_redLineDisabledAtFirst) {
        _redLineDisabledAtFirst = true;
        if (_redLine) _redLine->SetActive(false);
    }
}

bool RoomQuestion::DeskInView() {
    const Room2Clipboard* clipboard = Room2Clipboard::GetInstance();
    const Room2Manager* room = Room2Manager::GetInstance();
    // A missing clipboard counts as down, but a missing room manager counts as the desk being out
    // of view.
    return room && room->Room2State == Room2StateType::DownSidwe && !(clipboard && clipboard->IsOpen());
}

bool RoomQuestion::TimeIsOver() {
    const TimeController* clock = TimeController::GetInstance();
    return clock && clock->TimeIsFinished;
}

void RoomQuestion::RaiseCamera(std::function<void()> onCameraUp) {
    // Without a UI controller the callback runs at once, so the question is still played.
    if (auto* ui = Room2UIController::GetInstance())
        ui->UpButtonClicked(std::move(onCameraUp), false);
    else if (onCameraUp)
        onCameraUp();
}

void RoomQuestion::PlayQuestion(std::function<void()> onEnd) {
    if (auto* room = Room2Manager::GetInstance()) room->AnyConversationIsPlaying = true;
    // Shared by the normal end and the case without a chat system, so the playing flag is cleared
    // either way. With the time over, the down button is left alone.
    auto finished = [onEnd](bool) {
        if (auto* room = Room2Manager::GetInstance()) room->AnyConversationIsPlaying = false;
        if (!TimeIsOver())
            if (auto* ui = Room2UIController::GetInstance()) ui->ActiveDownButton();
        if (onEnd) onEnd();
    };
    if (auto* chat = ConversationSystem3D::GetInstance())
        chat->StartConversation(_currentConversation.Get(), ConversationType::FirstConversation, finished, {},
                                {}, true, {});
    else
        finished(true);
}

void RoomQuestion::StrikeThrough() {
    if (!_redLine) return;
    _redLine->SetActive(true);
    if (!_fitRedLineManually) FitRedLine();
}

WorldTextRenderer* RoomQuestion::QuestionText() const {
    if (auto* own = GetComponent<WorldTextRenderer>()) return own;
    return GetComponentInChildren<WorldTextRenderer>(true);
}

void RoomQuestion::FitRedLine() {
    WorldTextRenderer* text = QuestionText();
    if (!text || !_redLine) return;
    const auto& chars = text->layout().Characters;
    if (chars.empty()) return;
    const float ppu = text->pixelsPerUnit();
    const float left = -text->size().x / 2;
    Transform& line = _redLine->transform();
    const Vector3 scale = line.localScale();
    // A text reaching from 0 to 330 layout units at 100 units per world unit is 3.3 wide, which
    // gives the 1.65 wide sprite an x scale of 2.
    const float width = (chars.back().TopRight.x - chars.front().BottomLeft.x) / ppu;
    line.SetLocalScale({width / kRedLineWidth, scale.y, scale.z});
    const Vector3 at = line.localPosition();
    // Layout x is counted from the text's left edge, hence the shift by half its width. Of five
    // characters, the one at index 2 sets the spot.
    line.SetLocalPosition({left + chars[chars.size() / 2].BottomLeft.x / ppu, at.y, at.z});
}

}  // namespace vk
