/*
 * Plays one conversation at a time as sprite-and-text bubbles in the scene. A request by type
 * picks the next conversation of its list and hands it to the other StartConversation, which ends
 * whatever runs, stores the callbacks and starts StartConversationRoutine. That routine takes a
 * bubble from the speaker's pool for a line, sizes it, grows it in, types the text and later
 * returns the bubble to its pool. The queue of shown bubbles is shared by the routine and by the
 * methods that end a conversation, oldest bubble first. Callbacks are held twice: the members
 * serve a cut-off, the routine's own copy serves a normal end.
 */
#include "story/ConversationSystem3D.h"

#include <algorithm>

#include "core/LocalizationSystem.h"
#include "core/TextArgs.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/time/Time.h"
#include "story/ChatText.h"
#include "story/CustomVerticalLayoutGroup3D.h"

namespace vk {

VK_TYPE(ConversationSystem3D, Component, _conversationList, _maxMessagesWidth, _normalMessagesHeight,
        _leftMessagesTopRightPoint, _rightMessagesTopRightPoint, _leftMessagesTopLeftPoint,
        _delayBetweenMessagesInSec, _delayBetweenLettersInSec, _maxMessagesInDialogue, _animationSpeed,
        _3DLayout, _3DRootPanelTransform, _3DMessagePoolTransformRight, _3DMessagePoolTransformLeft,
        _3DMessageBoxParentTransformLeftArray, _toggleLeftMessagesDirection, _rootPanelMaskfirstHeight);

namespace {

// Sent as the index, with true, when a conversation is cut off. It is negative so it cannot be
// taken for a line index, and it differs from the -1 that announces a start.
constexpr int CutOffMessageIdx = -100;
// A text taller than this is more than one line; taller than the second, more than two.
constexpr float OneLineTextHeight = 0.4f;
constexpr float TwoLineTextHeight = 0.7f;
// Both factors multiply _normalMessagesHeight: a normal height of 0.5 gives 0.675 for two lines
// and 0.9 for more. The larger one also sets the height of the box a text is measured in.
constexpr float TwoLineBubbleFactor = 1.35f;
constexpr float ThreeLineBubbleFactor = 1.8f;
constexpr float WrappedLineSpacing = 0.3f;  // ems
constexpr float RootPanelDepth = -4.5f;

// Byte lengths of the first 1, 2, ... code points of a UTF-8 text.
std::vector<std::size_t> CodePointEnds(const std::string& text) {
    // An end is recorded where the next byte is not a continuation byte (10xxxxxx). The bytes 61
    // C3 A9, an "a" and an accented "e", give {1, 3}, so cutting at an end never splits a
    // character's bytes.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            ends.push_back(i + 1);
    return ends;
}

// Gives null both for a missing child and for a child without a sprite, so callers need a null
// check or a completeness check first.
SpriteRenderer* SpriteOfChild(const GameObject& bubble, int index) {
    const Transform& t = bubble.transform();
    return index < t.childCount() ? t.GetChild(index)->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

// Includes the part's own scale but not the bubble's, so the result does not depend on how far the
// bubble has grown in.
float Width(const SpriteRenderer& sprite) {
    return sprite.size().x * sprite.transform().localScale().x;
}

}  // namespace

// Parts are found by child position alone: left cap, centre, right cap, text. Reordering the
// children of a bubble breaks sizing, tinting and typing.
ConversationSystem3D::Parts::Parts(const GameObject& bubble)
    : left(SpriteOfChild(bubble, 0)), centre(SpriteOfChild(bubble, 1)), right(SpriteOfChild(bubble, 2)) {
    const Transform& t = bubble.transform();
    if (t.childCount() > 3) text = t.GetChild(3)->gameObject().GetComponent<WorldTextRenderer>();
}

// Starts from idle each time: callbacks left from before are dropped without being called, and
// bubbles still shown go back to their pools.
void ConversationSystem3D::OnEnable() {
    _conversationFinishedAction = nullptr;
    _messageShowedAction = nullptr;
    _playing = ConversationParams{};
    _isStarted = false;
    _canInterrupt = true;
    ClearBubbles();
    StopAllRoutines();
    _currentConversationType = ConversationType::None;
}

// ---- Requests ----

void ConversationSystem3D::StartConversation(ConversationMessageList* conversation, ConversationType type,
                                             ConversationFinishedAction conversationFinishedAction,
                                             MessageShowedAction messageShowedAction,
                                             OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                             ConversationArgs args) {
    // A playing conversation that may not be interrupted wins. The new request leaves before
    // anything is changed, and its callbacks are not called.
    if (!_canInterrupt) return;
    // A callback of the conversation cut off may start another one: that one is cut off in turn, or, when it
    // may not be interrupted, keeps playing and this request is dropped. So one bubble routine plays.
    while (_isStarted) {
        CutOffRunningConversation();
        if (!_canInterrupt) return;
    }
    // A routine left running by ClearAndFinishConversation gives way too.
    StopAllRoutines();
    // Such a leftover routine may have put up bubbles after the clearing, so they are returned
    // here as well.
    ClearBubbles();
    // By now the previous conversation has already been ended. A null request therefore still
    // stops what was playing, and reports itself as interrupted.
    if (!conversation) {
        Log::Error("[Chat] the room was asked to play no conversation");
        if (conversationFinishedAction) conversationFinishedAction(true);
        return;
    }
    _currentConversationType = type;
    _conversationFinishedAction = conversationFinishedAction;
    _messageShowedAction = messageShowedAction;
    _canInterrupt = canInterrupt;
    ConversationParams params;
    params.Conversation = conversation;
    // Empty callbacks become no-ops so the routine can call them unchecked. The members above keep
    // the callbacks as passed, which is why CutOffRunningConversation tests them before calling.
    params.ConversationFinishedAction =
        conversationFinishedAction ? std::move(conversationFinishedAction) : [](bool) {};
    params.MessageShowedAction = messageShowedAction ? std::move(messageShowedAction) : [](bool, int) {};
    params.OptionSelectedAction = optionSelectedAction ? std::move(optionSelectedAction) : [](int) {};
    params.Args = std::move(args);
    _playing = params;
    StartRoutine(StartConversationRoutine(std::move(params)));
}

void ConversationSystem3D::StartConversation(ConversationType type,
                                             ConversationFinishedAction conversationFinishedAction,
                                             MessageShowedAction messageShowedAction,
                                             OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                             ConversationArgs args) {
    auto found = std::find_if(_conversationList.begin(), _conversationList.end(),
                              [&](const ConversationList& l) { return l.ConversationType == type; });
    // With no list for the type, or an empty one, nothing is cut off and no callback runs.
    if (found == _conversationList.end() || found->ConversationMessageList.empty()) return;
    ConversationList& list = *found;
    const int count = static_cast<int>(list.ConversationMessageList.size());
    if (list.HeadIdx < 0 || list.HeadIdx >= count) list.HeadIdx = 0;
    // Fetched before the list may be shuffled below, since afterwards the same index could hold
    // another conversation.
    ConversationMessageList* next =
        list.ConversationMessageList[static_cast<std::size_t>(list.HeadIdx)].Get();
    // The head moves on before the play: a callback of a cut-off conversation may ask for the next one.
    if (++list.HeadIdx >= count) {
        // The round is used up. With three entries and HeadIdx 2, the third is fetched, the head
        // becomes 3 and wraps to 0, and the list is shuffled for the next round.
        list.HeadIdx = 0;
        list.Shuffle();
    }
    StartConversation(next, type, std::move(conversationFinishedAction), std::move(messageShowedAction),
                      std::move(optionSelectedAction), canInterrupt, std::move(args));
}

// The engine is made idle and the members are emptied before any callback runs. A callback can
// then start a new conversation without its stored callbacks being wiped here, and neither
// callback can be called a second time.
void ConversationSystem3D::CutOffRunningConversation() {
    _isStarted = false;
    _canInterrupt = true;
    ClearBubbles();
    StopAllRoutines();
    MessageShowedAction shown = std::move(_messageShowedAction.Value());
    ConversationFinishedAction finished = std::move(_conversationFinishedAction.Value());
    _messageShowedAction = nullptr;
    _conversationFinishedAction = nullptr;
    if (shown) shown(true, CutOffMessageIdx);
    if (finished) finished(true);
}

// Reaches the same idle state as a cut-off, but the callbacks are discarded without being called.
void ConversationSystem3D::StopConversation() {
    _isStarted = false;
    _canInterrupt = true;
    ClearBubbles();
    StopAllRoutines();
    _messageShowedAction = nullptr;
    _conversationFinishedAction = nullptr;
}

// The bubble routine is not stopped here. When it reaches its end it finds _isStarted false and
// leaves without reporting the conversation finished.
void ConversationSystem3D::ClearAndFinishConversation() {
    _isStarted = false;
    _canInterrupt = true;
    ClearBubbles();
}

void ConversationSystem3D::ChangePosition(Transform* newParent) {
    if (Transform* root = _3DRootPanelTransform.Get()) {
        root->SetParent(newParent, false);
        const Vector3 p = root->localPosition();
        // x and y stay as they are under the new parent; only the depth is forced.
        root->SetLocalPosition({p.x, p.y, RootPanelDepth});
    }
    // From now on the left pool's bubbles extend to the other side of their origin and take their
    // x from _leftMessagesTopLeftPoint.
    _toggleLeftMessagesDirection = true;
    SwapMessageBoxLeftAndRightSprites();
    if (_3DLayout) _3DLayout->ChangeOffset();
}

void ConversationSystem3D::SwapMessageBoxLeftAndRightSprites() {
    for (const Ref<GameObject>& bubble : _3DMessageBoxParentTransformLeftArray) {
        if (!bubble) continue;
        bubble->SetActive(true);
        // Children 0 and 2 are the caps; the centre is left unflipped.
        for (int child : {0, 2})
            if (SpriteRenderer* cap = SpriteOfChild(*bubble, child)) cap->SetFlipX(!cap->flipX());
        bubble->SetActive(false);
    }
}

// ---- Texts ----

std::string ConversationSystem3D::GetTextByKey(const std::string& messageKey,
                                               const ConversationArgs& args) const {
    auto* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    // Lines are looked up under the Casual story, whichever story is running. Placeholders are
    // filled after the lookup, so arguments apply to the localized text.
    std::string text = localization->GetTextByKey(MainStoryName::Casual, messageKey);
    ReplaceTextArgs(text, args);
    return text;
}

int ConversationSystem3D::GetMessageOwner(const std::string& key) {
    // The key alone decides, not the text. The result picks the pool: 1 the left, 0 the right.
    return KeyNamesEntrant(key) ? 1 : 0;
}

// ---- The bubble routine ----

Routine ConversationSystem3D::StartConversationRoutine(ConversationParams params) {
    // The lines are copied because the routine is suspended many times, and a change to the
    // conversation's list meanwhile must not disturb the loop.
    const std::vector<Message> lines = params.Conversation->List;
    const float initialDelay = params.Conversation->InitialDelay;
    _isStarted = true;
    // Index -1 announces the start, before the initial delay and before any line is shown.
    params.MessageShowedAction(false, -1);
    co_await WaitSeconds(initialDelay);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Room is made before the new bubble is taken: with a maximum of three, the fourth bubble
        // waits until the oldest has gone. The maximum must be at least 1, as the front of the
        // queue is read here.
        if (static_cast<int>(_messageBoxParentQueue.size()) >= _maxMessagesInDialogue)
            co_await RemoveMessageBoxRoutine(_messageBoxParentQueue.front());
        const Message& line = lines[i];
        const std::string text = GetTextByKey(line.MessageKey, params.Args);
        if (IsBlankChatText(text)) continue;
        const int owner = GetMessageOwner(line.MessageKey);
        GameObject* bubble = TakeBubble(owner);
        if (!bubble) continue;
        const Parts parts(*bubble);
        // Sizing needs the whole text and leaves the label empty, so it comes before the bubble is
        // shown and typed into.
        InitMessageBox(*parts.text, text, *parts.centre, line);
        co_await AnimateMessageBox(bubble, owner == 1 ? AnimationDirection::Right : AnimationDirection::Left);
        co_await ShowMessageCharByCharRoutine(text, parts.text);
        // Reported once the line is fully typed, before its own delay runs.
        params.MessageShowedAction(false, static_cast<int>(i));
        co_await WaitSeconds(line.Delay);
    }
    co_await WaitSeconds(0.5f);
    while (!_messageBoxParentQueue.empty()) {
        co_await RemoveMessageBoxRoutine(_messageBoxParentQueue.front());
        co_await WaitSeconds(_delayBetweenMessagesInSec);
    }
    // False here means ClearAndFinishConversation ended the play meanwhile, so no finish is
    // reported.
    if (!_isStarted) co_return;
    _isStarted = false;
    _canInterrupt = true;
    ClearBubbles();
    _messageShowedAction = nullptr;
    _conversationFinishedAction = nullptr;
    // Called last and from the routine's own copy: the members are already empty, and a callback
    // that starts the next conversation finds the engine idle and has nothing overwritten
    // afterwards.
    params.ConversationFinishedAction(false);
}

// ---- Bubbles ----

GameObject* ConversationSystem3D::TakeBubble(int owner) {
    Transform* pool = owner == 1 ? _3DMessagePoolTransformLeft.Get() : _3DMessagePoolTransformRight.Get();
    if (!pool || pool->childCount() == 0) {
        Log::Error("[Chat] the room's {} bubble pool is empty; the line is not shown",
                   owner == 1 ? "accused's" : "inspector's");
        return nullptr;
    }
    // The bubble stays a child of the pool until ShowMessageBoxQueue moves it to the panel.
    GameObject& bubble = pool->GetChild(0)->gameObject();
    if (!Parts(bubble).Complete()) {
        Log::Error("[Chat] bubble '{}' lacks its caps, centre or text; the line is not shown", bubble.name());
        return nullptr;
    }
    return &bubble;
}

// Lays out the full text once to choose the bubble's size. With a normal height of 0.5 and a
// maximum width of 3, a text 0.3 high keeps its own width and height 0.5; one 0.6 high gets width
// 3 and height 0.675.
void ConversationSystem3D::InitMessageBox(WorldTextRenderer& messageboxText, const std::string& text,
                                          SpriteRenderer& messageBoxBGCenter, const Message& message) {
    Transform* bubbleTransform = messageboxText.transform().parent();
    if (!bubbleTransform) return;
    GameObject& bubble = bubbleTransform->gameObject();
    bubble.SetActive(true);
    const Parts parts(bubble);
    if (!parts.Complete() || parts.centre != &messageBoxBGCenter) return;
    // Measured without the spacing a wrapped text of this bubble had before, so the size depends on the
    // text alone.
    messageboxText.SetLineSpacing(0);
    messageboxText.SetWordWrap(true);
    messageboxText.SetSize({_maxMessagesWidth, _normalMessagesHeight * ThreeLineBubbleFactor});
    messageboxText.SetText(text);
    // The layout is in pixels: 200 pixels at 100 per unit are 2 units, and a label scale of 0.5
    // makes that 1 unit inside the bubble.
    const Vector2 rendered = messageboxText.layout().Size / messageboxText.pixelsPerUnit();
    const Vector3 scale = messageboxText.transform().localScale();
    const float tw = rendered.x * scale.x;
    const float th = rendered.y * scale.y;
    float width = tw;
    float height = _normalMessagesHeight;
    if (th >= OneLineTextHeight) {
        messageboxText.SetLineSpacing(WrappedLineSpacing);
        width = _maxMessagesWidth;
        height *= th < TwoLineTextHeight ? TwoLineBubbleFactor : ThreeLineBubbleFactor;
    }
    // Must run before the label is emptied, because it reads the text direction from the layout of
    // the full text.
    InitMessageBoxChildren(width, height, parts, message);
    messageboxText.SetText("");
}

void ConversationSystem3D::InitMessageBoxChildren(float bgCenterWidth, float height, const Parts& parts,
                                                  const Message& message) {
    // The centre is sliced along its width but keeps its sprite's height, stretched to the bubble's, so its
    // outline thickens with the caps' outline.
    const Sprite* centreSprite = parts.centre->sprite();
    // Without a usable sprite height the bubble's height stands in, which gives scale 1 and avoids
    // dividing by zero. A sprite 0.4 high in a bubble of 0.6 is scaled by 1.5.
    const float native = centreSprite && centreSprite->size().y > 0 ? centreSprite->size().y : height;
    parts.centre->SetDrawMode(SpriteDrawMode::Sliced);
    parts.centre->SetSize({bgCenterWidth, native});
    parts.centre->transform().SetLocalScale({1, height / native, 1});
    for (SpriteRenderer* cap : {parts.left, parts.right}) {
        cap->SetDrawMode(SpriteDrawMode::Sliced);
        cap->SetSize({cap->size().x, height});
    }
    // Only the accused's bubbles (the left pool's) run the other way after the view change.
    const bool left = parts.text->transform().parent()->gameObject().name().find("_R") == std::string::npos;
    // With 1 the parts run to the left of the origin, right cap nearest to it; with -1 they are
    // mirrored. For caps of 0.2 and a centre of 2, the centres lie at -0.1, -1.2 and -2.3.
    const float s = _toggleLeftMessagesDirection && left ? -1.f : 1.f;
    const float r = Width(*parts.right);
    const float c = Width(*parts.centre);
    const float l = Width(*parts.left);
    // Positions are the bubble's own: its origin is the anchor edge the parts extend from.
    parts.right->transform().SetLocalPosition({-s * r / 2, 0, 0});
    parts.centre->transform().SetLocalPosition({-s * (c / 2 + r), 0, 0});
    parts.left->transform().SetLocalPosition({-s * (l / 2 + c + r), 0, 0});
    const Color tint = message.HasCustomColor ? message.CustomBackgroundColor : Color::White();
    for (SpriteRenderer* part : {parts.left, parts.centre, parts.right}) part->SetColor(tint);
    // The text's box is as wide as the widest text; it starts where the centre starts and runs along it,
    // from its right end for a right-to-left text.
    WorldTextRenderer& text = *parts.text;
    const float start = s < 0 ? l : -c - r;
    const float box = text.size().x;
    const bool rtl = text.layout().RightToLeft;
    text.SetAlignment(rtl ? HorizontalAlignment::Right : HorizontalAlignment::Left,
                      VerticalAlignment::Middle);
    // Positions are box centres. In that example the text area runs from -2.2 to -0.2; a box 3
    // wide sits at -0.7 for left-to-right text, and at -1.7 for right-to-left text, so that its
    // right edge meets -0.2.
    text.transform().SetLocalPosition({rtl ? start + c - box / 2 : start + box / 2, 0, 0});
}

void ConversationSystem3D::ShowMessageBoxQueue(GameObject& bubble) {
    if (const Parts parts(bubble); parts.text) parts.text->SetText("");
    bubble.transform().SetParent(_3DRootPanelTransform.Get(), false);
    if (_3DLayout) _3DLayout->Recalculate();
    bubble.SetActive(true);
    // Appending at the back keeps the queue in order of age, which the removals from the front
    // rely on.
    _messageBoxParentQueue.emplace_back(&bubble);
}

Routine ConversationSystem3D::AnimateMessageBox(Ref<GameObject> bubble, AnimationDirection direction) {
    if (!bubble) co_return;
    ShowMessageBoxQueue(*bubble);
    Transform& t = bubble->transform();
    const float x = direction == AnimationDirection::Left ? _rightMessagesTopRightPoint.x
                    : _toggleLeftMessagesDirection        ? _leftMessagesTopLeftPoint.x
                                                          : _leftMessagesTopRightPoint.x;
    // Only x is set; y and z stay as they were after the bubble joined the panel.
    t.SetLocalPosition({x, t.localPosition().y, t.localPosition().z});
    const Parts parts(*bubble);
    // Widens the bubble from its origin and fades it in together. The alpha is replaced by k, so
    // the alpha of a custom tint is not kept.
    auto grow = [&](float k) {
        const Vector3 s = t.localScale();
        t.SetLocalScale({k, s.y, s.z});
        Color c = parts.left->color();
        c.a = k;
        for (SpriteRenderer* part : {parts.left, parts.centre, parts.right}) part->SetColor(c);
    };
    for (float k = 0; k < 1; k += _animationSpeed * Time::DeltaTime()) {
        // The bubble may be destroyed during the wait, and t and parts refer into it, so this
        // check has to come before they are used.
        if (!bubble) co_return;
        grow(k);
        co_await NextFrame();
    }
    // The loop stops short of full size: at speed 3 and frames of 0.1 s, k runs 0, 0.3, 0.6, 0.9.
    // This call sets exactly 1.
    if (bubble) grow(1);
}

Routine ConversationSystem3D::ShowMessageCharByCharRoutine(std::string text, Ref<WorldTextRenderer> label) {
    if (!label) co_return;
    label->SetText("");
    for (std::size_t end : CodePointEnds(text)) {
        if (!label) co_return;
        // Sets the whole prefix rather than appending, so the label holds complete characters at
        // each step.
        label->SetText(text.substr(0, end));
        co_await WaitSeconds(_delayBetweenLettersInSec);
    }
}

void ConversationSystem3D::RemoveMessageBox(GameObject& bubble) {
    bubble.SetActive(false);
    // The name decides the home pool: "_R" anywhere in it means the right one.
    // InitMessageBoxChildren uses the same test, so renaming a bubble changes both its pool and
    // its layout.
    const bool right = bubble.name().find("_R") != std::string::npos;
    if (Transform* pool = right ? _3DMessagePoolTransformRight.Get() : _3DMessagePoolTransformLeft.Get())
        bubble.transform().SetParent(pool, false);
    // Also drops entries whose bubble no longer exists.
    std::erase_if(_messageBoxParentQueue, [&](const Ref<GameObject>& b) { return b.Get() == &bubble || !b; });
}

Routine ConversationSystem3D::RemoveMessageBoxRoutine(Ref<GameObject> bubble) {
    if (bubble) RemoveMessageBox(*bubble);
    Transform* root = _3DRootPanelTransform.Get();
    if (!_3DLayout || !root) co_return;
    const float displacement = _3DLayout->GetDisplacementValue();
    std::vector<Ref<GameObject>> shown;
    std::vector<float> startY;
    // Taken after the removed bubble has gone back to its pool, so what is recorded are the
    // bubbles that remain and must close the gap.
    for (Transform* child : root->children()) {
        shown.emplace_back(&child->gameObject());
        startY.push_back(child->localPosition().y);
    }
    auto place = [&](float k, bool last) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (GameObject* b = shown[i].Get()) {
                const Vector3 p = b->transform().localPosition();
                // Computed from the recorded start height, not from the current one, so the steps
                // do not add up rounding errors. The final placement also resets z to 0.
                b->transform().SetLocalPosition({p.x, startY[i] + k * displacement, last ? 0 : p.z});
            }
    };
    // At 4 per second the move takes about a quarter of a second, independent of _animationSpeed.
    for (float k = 0; k < 1; k += 4 * Time::DeltaTime()) {
        place(k, false);
        co_await NextFrame();
    }
    place(1, true);
}

void ConversationSystem3D::ClearBubbles() {
    while (!_messageBoxParentQueue.empty()) {
        Ref<GameObject> bubble = _messageBoxParentQueue.front();
        // Popped before the bubble is handled, so the loop also ends when an entry's bubble no
        // longer exists.
        _messageBoxParentQueue.pop_front();
        if (bubble) RemoveMessageBox(*bubble);
    }
}

}  // namespace vk
