#pragma once
// The chat engine of the interrogation room: plays a conversation as speech bubbles in the room's world
// space. Bubbles come from two pools (the accused's left, the inspector's right; a bubble whose name holds
// "_R" goes back right), at most three show, stacked from the top by the layout, and the oldest slides out
// upward when a fourth line comes. A line is the accused's when its key's last part contains "entrant",
// else the inspector's; keys are looked up among the general texts and a blank line shows nothing.
//
// One conversation at a time: a new request cuts the running one off first (its message-shown callback gets
// (true, -100), its finished callback true), unless the running one may not be interrupted, in which case
// the request is dropped and none of its callbacks ever runs. A conversation played to its end reports
// finished with false; StopConversation ends one without any callback.
//
// A bubble is four children: the left cap, the stretched centre and the right cap (sliced sprites) and the
// world text. Its origin is its anchor edge: the parts extend left of it, or right after ChangePosition.

#include <deque>
#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "contracts/IConversationSystem.h"
#include "core/BaseSingleton.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "story/AnimationDirection.h"
#include "story/Conversation.h"

namespace vk {

class CustomVerticalLayoutGroup3D;
class SpriteRenderer;
class WorldTextRenderer;

class ConversationSystem3D : public BaseSingleton<ConversationSystem3D> {
    VK_REFLECTABLE;

public:
    // Everything one play needs.
    struct ConversationParams {
        Ref<ConversationMessageList> Conversation;
        ::vk::ConversationFinishedAction ConversationFinishedAction;
        ::vk::MessageShowedAction MessageShowedAction;
        ::vk::OptionSelectedAction OptionSelectedAction;
        ConversationArgs Args;
    };

    ConversationSystem3D() = default;
    ConversationSystem3D(const ConversationSystem3D&) = default;

    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction conversationFinishedAction = {},
                           MessageShowedAction messageShowedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {});
    // The next conversation of the first list of that type: the authored order first, then a shuffled order
    // on each later pass. Nothing happens without such a list or with an empty one.
    void StartConversation(ConversationType type, ConversationFinishedAction conversationFinishedAction = {},
                           MessageShowedAction messageShowedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {});
    // Ends the running conversation at once without calling any of its callbacks.
    void StopConversation();
    // Idle at once and the bubbles back in their pools; the routines are left running.
    void ClearAndFinishConversation();
    // Moves the bubbles under another object (the view the room changes to) and lays the accused's bubbles
    // out mirrored, from the left edge.
    void ChangePosition(Transform* newParent);
    void InvokeAssetChatAction(const Message&) {}

    // The key's general text, its "{0}", "{1}", ... replaced by the arguments.
    std::string GetTextByKey(const std::string& messageKey, const ConversationArgs& args) const;
    // 1 the accused (the key's last part contains "entrant", in any case), 0 the inspector.
    static int GetMessageOwner(const std::string& key);
    // Sizes a bubble for a text: one line keeps the centre as wide as the text; a wrapped text takes the full
    // width and a taller bubble. The text is left empty for typing.
    void InitMessageBox(WorldTextRenderer& messageboxText, const std::string& text,
                        SpriteRenderer& messageBoxBGCenter, const Message& message);

    bool IsStarted() const { return _isStarted; }
    bool CanInterrupt() const { return _canInterrupt; }
    ConversationType CurrentConversationType() const { return _currentConversationType; }
    // The conversation playing or last played.
    ConversationMessageList* CurrentConversation() const { return _playing.Value().Conversation.Get(); }
    // The bubbles shown now, oldest first.
    const std::deque<Ref<GameObject>>& ShownBubbles() const { return _messageBoxParentQueue; }

    // ---- Designer data ----
    std::vector<ConversationList> _conversationList;
    float _maxMessagesWidth = 2.91f;
    float _normalMessagesHeight = 0.88f;
    Vector2 _leftMessagesTopRightPoint{-1.23f, 4};
    Vector2 _rightMessagesTopRightPoint{7.29f, 4};
    Vector2 _leftMessagesTopLeftPoint{-7.29f, 4};
    float _delayBetweenMessagesInSec = 1;
    float _delayBetweenLettersInSec = 0.02f;
    int _maxMessagesInDialogue = 3;
    float _animationSpeed = 3;
    Ref<CustomVerticalLayoutGroup3D> _3DLayout;
    Ref<Transform> _3DRootPanelTransform;
    Ref<Transform> _3DMessagePoolTransformRight;
    Ref<Transform> _3DMessagePoolTransformLeft;
    std::vector<Ref<GameObject>> _3DMessageBoxParentTransformLeftArray;
    bool _toggleLeftMessagesDirection = false;
    float _rootPanelMaskfirstHeight = 309.9f;

protected:
    void OnEnable() override;

private:
    // The parts of one bubble; any may be missing in a broken template.
    struct Parts {
        SpriteRenderer* left = nullptr;
        SpriteRenderer* centre = nullptr;
        SpriteRenderer* right = nullptr;
        WorldTextRenderer* text = nullptr;
        explicit Parts(const GameObject& bubble);
        bool Complete() const { return left && centre && right && text; }
    };

    void CutOffRunningConversation();
    Routine StartConversationRoutine(ConversationParams params);
    // A bubble of the pool for that speaker (1 the accused's left pool, 0 the inspector's right pool).
    GameObject* TakeBubble(int owner);
    void InitMessageBoxChildren(float bgCenterWidth, float height, const Parts& parts,
                                const Message& message);
    Routine AnimateMessageBox(Ref<GameObject> bubble, AnimationDirection direction);
    Routine ShowMessageCharByCharRoutine(std::string text, Ref<WorldTextRenderer> label);
    void ShowMessageBoxQueue(GameObject& bubble);
    void RemoveMessageBox(GameObject& bubble);
    Routine RemoveMessageBoxRoutine(Ref<GameObject> bubble);
    void ClearBubbles();
    void SwapMessageBoxLeftAndRightSprites();

    RunTime<bool> _isStarted;
    RunTime<bool, true> _canInterrupt;
    RunTime<ConversationType, ConversationType::None> _currentConversationType;
    RunTime<ConversationParams> _playing;  // the request that plays, its callbacks as passed
    RunTime<ConversationFinishedAction> _conversationFinishedAction;
    RunTime<MessageShowedAction> _messageShowedAction;
    RunTime<std::deque<Ref<GameObject>>> _messageBoxParentQueue;
};

}  // namespace vk
