/*
 * Turns a mouse release on a text link into a conversation in two steps: LateUpdate stores the
 * index of the link that was hit and asks the UI to raise the camera, and CameraUpAnimEnd later
 * uses that index to pick the conversation. Hit testing rebuilds the world boxes of the links from
 * the text layout on demand, so it follows the text's current layout and transform. The same test
 * decides whether the hand cursor is shown.
 */
#include "interrogation/DocTextLinkHandler.h"

#include <algorithm>

#include "contracts/IPauseMenu.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTextRenderer.h"
#include "interrogation/MouseCursorController.h"
#include "interrogation/Room2UIController.h"
#include "interrogation/RoomQuestion.h"
#include "story/ConversationSystem3D.h"

namespace vk {

VK_TYPE(DocTextLinkHandler, Component, _handCursorTexture, _conversationList);
VK_METHODS(DocTextLinkHandler, CameraUpAnimEnd);

namespace {
// Compared with a squared distance, so no square root is needed.
constexpr float kMovedThreshold = 9.9999994e-11f;
}

void DocTextLinkHandler::OnEnable() {
    _text = GetComponent<WorldTextRenderer>();
}

Bounds DocTextLinkHandler::GetLinkBounds(int linkIndex) const {
    if (!_text) return {};
    const TextLayoutResult& layout = _text->layout();
    if (linkIndex < 0 || linkIndex >= static_cast<int>(layout.Links.size())) return {};
    const LinkRange& link = layout.Links[linkIndex];
    const int first = link.FirstCharacterIndex;
    // Clamped to the layout, which may hold fewer characters than the link claims: first 10 and
    // length 5 in a layout of 12 characters give last = 11.
    const int last = std::min<int>(first + link.Length, static_cast<int>(layout.Characters.size())) - 1;
    bool open = false;
    int line = 0;
    float left = 0, right = 0, top = -1e9f, bottom = 1e9f;
    for (int i = first; i <= last; ++i) {
        const CharacterBox& c = layout.Characters[i];
        // Height is gathered before the visibility test, so invisible characters ahead of the
        // first visible one count towards it, though not towards the left edge.
        top = std::max(top, c.Ascender);
        bottom = std::min(bottom, c.Descender);
        if (!open) {
            if (!c.Visible) continue;
            open = true;
            line = c.Line;
            left = c.BottomLeft.x;
        }
        // The test for the last index comes first, so i + 1 is read only while it is still within
        // the link. If characters 10 to 12 are on one line and 13 wraps, the box ends at the right
        // edge of 12.
        const bool lineEnds = i == last || layout.Characters[i + 1].Line != line;
        if (lineEnds) {
            right = c.TopRight.x;
            break;
        }
    }
    if (!open) return {};
    // Layout pixels run from the box's top-left corner, y up; the box is centred on the text's object.
    const float ppu = _text->pixelsPerUnit();
    const Vector2 size = _text->size();
    auto world = [&](float x, float y) {
        // For a 4 by 2 box at 100 pixels per unit, layout point (100, -50) becomes local (-1,
        // 0.5).
        return _text->transform().localToWorldMatrix().MultiplyPoint(
            {x / ppu - size.x / 2, y / ppu + size.y / 2, 0});
    };
    const Vector3 a = world(left, bottom), b = world(right, top);
    const Vector3 centre{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    // The absolute values keep the size positive when the transform mirrors the text and swaps the
    // corners.
    return Bounds(centre, {std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
}

int DocTextLinkHandler::LinkUnderPointer() const {
    const Camera* camera = Camera::main();
    if (!camera || !_text) return -1;
    const Vector3 mouse = Input::mousePosition();
    const Vector3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    for (int i = 0; i < static_cast<int>(_text->layout().Links.size()); ++i) {
        const Bounds b = GetLinkBounds(i);
        // The empty box of a link that shows nothing would otherwise be tested as a point at the
        // origin.
        if (b.extents.x == 0 && b.extents.y == 0) continue;
        // Half the link's height more above and below, for fingers and loose aims.
        const float margin = b.extents.y;
        // A link centred at y = 2 with a half height of 0.1 accepts y between 1.8 and 2.2. Where
        // the enlarged boxes of two links overlap, the lower index wins.
        if (p.x > b.center.x - b.extents.x && p.x < b.center.x + b.extents.x &&
            p.y > b.center.y - b.extents.y - margin && p.y < b.center.y + b.extents.y + margin)
            return i;
    }
    return -1;
}

bool DocTextLinkHandler::Answers() {
    return RoomQuestion::DeskInView() && !IPauseMenu::IsPaused() && !RoomQuestion::TimeIsOver();
}

void DocTextLinkHandler::LateUpdate() {
    const Vector3 mouse = Input::mousePosition();
    const Vector3 moved = mouse - _prevMousePosition;
    const bool answers = Answers();
    // The second condition takes the hand away under a resting mouse once links stop answering. In
    // the other direction the hand waits for the next movement.
    if (moved.x * moved.x + moved.y * moved.y >= kMovedThreshold || (_handShown && !answers)) {
        const bool over = answers && LinkUnderPointer() >= 0;
        if (over != _handShown) {
            _handShown = over;
            MouseCursorController::ShowHandCursor(over, _handCursorTexture);
        }
        _prevMousePosition = mouse;
    }
    // Once the time is over the camera stays at the desk, and a rise now would leave the player away from
    // the clipboard with no way down; with the clipboard open, in another view or while paused a release
    // on the text is no question either.
    if (!Input::GetMouseButtonUp(0) || !answers) return;
    // Kept in a member because the conversation starts later, from the callback.
    _linkIndexTouched = LinkUnderPointer();
    if (_linkIndexTouched < 0) return;
    Log::Info("link touched, i: {}", _linkIndexTouched);
    if (auto* ui = Room2UIController::GetInstance()) ui->UpButtonClicked([this] { CameraUpAnimEnd(); }, true);
}

void DocTextLinkHandler::CameraUpAnimEnd() {
    // The conversation list may be shorter than the text's links; a link without an entry starts
    // nothing, even though the camera has already risen.
    if (_linkIndexTouched < 0 || _linkIndexTouched >= static_cast<int>(_conversationList.size())) return;
    if (auto* chat = ConversationSystem3D::GetInstance())
        chat->StartConversation(_conversationList[_linkIndexTouched].Get(),
                                ConversationType::FirstConversation, {}, {}, {}, true, {});
}

}  // namespace vk
