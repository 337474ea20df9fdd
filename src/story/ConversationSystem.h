#pragma once
// The booth's chat engine: plays one conversation at a time as speech bubbles in the chat panel. Lines are
// typed into bubbles that slide in from their speaker's side (entrant left, inspector right); at most three
// bubbles show and the oldest is pushed out upward; a long conversation pauses the day clock and offers a
// skip button; a conversation may end with answer options or with a yes/no request dialog whose answer plays
// a follow-up; every shown line goes to the transcript. A conversation can also be asked for by type alone
// and is then assembled from the general chats.
//
// Every request ends in exactly one call of its finished callback, whatever happens to it: played to the end
// (false), skipped, cut off by a newer request, refused while a conversation that may not be interrupted
// plays, replaced while it waited for a dialog answer, or not playable at all (true). Only StopConversation
// ends a conversation without its callbacks.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "contracts/IClock.h"
#include "contracts/IConversationSystem.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "story/AnimationDirection.h"
#include "story/ConversationShuffle.h"
#include "story/ConversationSystemSetting.h"

namespace vk {

class CustomVerticalLayoutGroup;
class PointerClickTrigger;
struct Conversation;
struct RequestPopup;

// A general chat of one situation: an inspector line and an entrant reply, each drawn without repetition
// until its list is used up.
struct GeneralConversation {
    vk::ConversationType ConversationType = vk::ConversationType::None;
    ShufflableConversation EntrantChat;
    ShufflableConversation InspectorChat;
};

// Everything one play needs.
struct ConversationParams {
    Ref<ConversationMessageList> Conversation;
    vk::ConversationType Type = vk::ConversationType::None;
    ::vk::ConversationFinishedAction ConversationFinishedAction;
    ::vk::MessageShowedAction MessageShowedAction;
    ::vk::OptionSelectedAction OptionSelectedAction;
    bool CanInterrupt = true;
    vk::RequestPopup* RequestPopup = nullptr;
    std::weak_ptr<char> RequestPopupLife;  // the dialog's record may go with its entrant
    ConversationArgs Args;

    // The request dialog, while its record exists.
    vk::RequestPopup* LivePopup() const { return RequestPopupLife.expired() ? nullptr : RequestPopup; }
};

class ConversationSystem : public BaseSingleton<ConversationSystem>, public IConversationSystem {
    VK_REFLECTABLE;

public:
    ConversationSystem() = default;
    ConversationSystem(const ConversationSystem&) = default;

    // ---- Play requests ----
    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction conversationFinishedAction = {},
                           MessageShowedAction messageShowedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {}) override;
    void StartConversation(ConversationMessageList* conversation, ConversationType type,
                           ConversationFinishedAction conversationFinishedAction,
                           MessageShowedAction messageShowedAction, OptionSelectedAction optionSelectedAction,
                           bool canInterrupt, vk::RequestPopup* requestPopup, ConversationArgs args);
    void StartConversation(ConversationType type, ConversationFinishedAction conversationFinishedAction = {},
                           MessageShowedAction messageShowedAction = {},
                           OptionSelectedAction optionSelectedAction = {}, bool canInterrupt = true,
                           ConversationArgs args = {}) override;
    void StartConversation(ConversationType type, ConversationFinishedAction conversationFinishedAction,
                           MessageShowedAction messageShowedAction, OptionSelectedAction optionSelectedAction,
                           bool canInterrupt, vk::RequestPopup* requestPopup, ConversationArgs args);

    void StopConversation() override;
    // Idle at once: the day clock may run again, the bubbles go back to their pools, the skip button hides.
    void ClearAndFinishConversation();
    // The answer of a request dialog: plays the answer's follow-up, or reports the dialog's conversation
    // finished.
    void InvokeConversationFinishedAction(Conversation& conversation);
    // The open dialog's record went away before it was answered: it counts as decided and its conversation
    // as cut short.
    void RequestPopupOwnerGone();

    // ---- Buttons ----
    void SkipButtonClicked() override;
    void PlusMessageDelay();
    void MinusMessageDelay();
    void ShowSkipBtn();
    void HideSkipBtn();

    // ---- The outside view covering the upper screen ----
    void ActiveOusideLocationMask(float outSideHeightRatio);
    void DeactiveOusideLocationMask();

    // ---- Texts ----
    // The line of a key, its placeholders filled from the arguments; a speaker mark is removed where the
    // running story marks its lines.
    std::string GetTextByKey(const std::string& messageKey, bool deleteFirstCharIfNeeded,
                             const ConversationArgs& args) const;
    // 1 the entrant, 0 the inspector.
    int GetMessageOwner(const std::string& key, const std::string& text) const;
    float GetMessageDelayMultilpierValue(MessageDelayType messageDelayStatus) const;
    // One-line bubble height by device class; this build runs on desktops, which count as PC.
    float OneLineBubbleHeight(bool isMobilePlatform, float screenDiagonalInches) const;

    // ---- State ----
    bool IsStarted() const override { return _isStarted; }
    bool CanInterrupt() const override { return _canInterrupt; }
    ConversationType CurrentConversationType() const override { return _currentConversationType; }
    const std::string& TranscriptText() const override { return InterfaceTranscriptText; }
    void ClearTranscript() override;
    int LastConversationIdx() const { return _lastConversationIdx; }
    int RequestPopupConversationIdx() const { return _requestPopupConversationIdx; }
    int MessageIdx() const { return _messageIdx; }
    // The bubbles shown now, oldest first.
    const std::deque<Ref<GameObject>>& ShownBubbles() const { return _messageBoxParentQueue; }
    bool SkipButtonShown() const { return _skipButtonShown; }
    // The answer options waiting for the player's choice, in their order; empty when no choice is open.
    std::vector<GameObject*> WaitingOptions() const;

    RunTime<bool> ThereIsRunningRequestPopup;
    RunTime<bool> PlayerMadeDecisionOnRequestPopup;
    std::string InterfaceTranscriptText;
    RunTime<bool> EndingStoryIsRaisingSoIgnoreFinishAction;

    // ---- Designer data ----
    std::vector<GeneralConversation> _GeneralConversationList;
    std::vector<GeneralConversation> _PerfaGeneralConversationList;
    Ref<RectTransform> _rootCanvs_rt;
    Ref<RectTransform> _rootPanelOutsideMask_rt;
    Ref<CustomVerticalLayoutGroup> _layout;
    Ref<Transform> _rootPanelTransform;
    Ref<Transform> _messagePoolTransformRight;
    Ref<Transform> _messagePoolTransformLeft;
    Ref<RectTransform> _skipButtonRT;
    Ref<UIText> _messageSpeedText;
    Ref<UIText> _messageSpeedTextRTL;
    Ref<UIText> _transcriptText;
    Ref<RectTransform> _transcriptRT;
    Ref<RectTransform> _transcriptContentRT;
    Ref<ConversationSystemSetting> _conversationSystemSetting;
    Ref<ConversationMessageList> _tempGeneralConversation;
    float _maxMessagesWidth = 300;
    float _normalMessagesHeightPC = 40;
    float _normalMessagesHeightMobile = 55;
    float _normalMessagesHeightTablet = 48;
    float _notchPadX = 40;
    float _delayBetweenMessagesInSec = 1;
    float _delayBetweenLettersInSec = 0.02f;
    int _maxMessagesInDialogue = 3;
    float _animationSpeed = 3;
    float _defaultFontSize = 20;
    float _defaultnormalMessagesHeight = 55;
    float _rootPanelMaskfirstHeight = 309.9f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // One request, however it ends.
    void StartConversation22(ConversationParams params);
    // Stores the request and starts its bubble routine.
    void DD(ConversationParams params);
    // Ends the conversation that is playing because a newer one takes its place: its routines stop, its
    // request dialog opens (or its finished callback is due), and the callbacks are handed back to run once
    // the newer request has been stored.
    struct CutOff {
        ::vk::MessageShowedAction messageShowed;
        ::vk::ConversationFinishedAction finished;
        bool hasFinished = false;  // false when its request dialog took over
    };
    CutOff CutOffRunningConversation();
    static void RunCutOff(CutOff& cut);
    // Shows a conversation's request dialog at its end and keeps its finished callback for the answer; false
    // when the dialog had been shown before (the conversation then ends like one without a dialog).
    bool ShowRequestPopup(vk::RequestPopup* popup, ConversationFinishedAction finished);
    void ReportFinished(const ConversationFinishedAction& finished, bool interrupted) const;
    // Stops every routine of the engine; a request waiting for a dialog answer goes on waiting.
    void StopEngineRoutines();
    // The entrant at the booth keeps the day clock paused while he is there.
    bool EntrantWantsClockPaused() const;

    Routine IEBB();
    Routine IEStartToShowMessageBubbles(ConversationParams params);
    Routine AnimateMessageBox(Ref<GameObject> bubble, AnimationDirection direction);
    Routine ShowMessageCharByCharRoutine(std::string text, Ref<UIText> messageboxText,
                                         Ref<UIText> messageBoxTextRTL);
    Routine RemoveMessageBoxRoutine(Ref<GameObject> bubble);
    Routine StartOptionsRoutine(std::vector<OptionMessage> optionMessages,
                                OptionSelectedAction optionSelected);
    Routine IEShowSkipBtn();

    void OnOptionSelected(int optionIdx);
    void RemoveOptionListeners();
    // A bubble of the pool for that speaker (1 the entrant's left pool, 0 the inspector's right pool).
    GameObject* TakeBubble(int owner);
    void SetMessageBoxTextWidth(GameObject& bubble, const std::string& text);
    void ShowMessageBoxQueue(GameObject& bubble);
    void RemoveMessageBox(GameObject& bubble);
    void ClearBubbles();
    void AppendToTranscript(const std::string& text, int owner);
    void FitTranscript();
    void StepMessageDelay(int step);
    void RefreshSpeedLabel();
    void SetSkipButtonY(float y);
    IClock* Clock() const;

    // ---- Run-time state ----
    RunTime<bool> _isStarted;
    RunTime<bool, true> _canInterrupt;
    RunTime<bool> _skipButtonShown;
    RunTime<ConversationType, ConversationType::None> _currentConversationType;
    RunTime<int, -1> _messageIdx;
    RunTime<int> _lastConversationIdx;
    RunTime<int> _requestPopupConversationIdx;
    RunTime<MainStoryName, MainStoryName::Ristova> _mainStoryName;
    RunTime<bool> _isCasualMode;
    RunTime<ConversationParams> _playing;  // the conversation that plays (its callbacks as passed)
    // The dialog whose answer is awaited, with its conversation's finished callback.
    RunTime<vk::RequestPopup*> _awaitedPopup;
    RunTime<::vk::ConversationFinishedAction> _awaitedFinishedAction;
    // A newer request that takes the place of the open dialog: the answer then plays no follow-up.
    RunTime<bool> _dialogReplaced;
    // A request waiting for the open dialog (and what its answer plays) to end.
    RunTime<std::optional<ConversationParams>> _waiting;
    RunTime<std::deque<Ref<GameObject>>> _messageBoxParentQueue;
    RunTime<std::vector<Ref<PointerClickTrigger>>> _optionTriggers;
    RunTime<std::vector<std::uint64_t>> _optionListeners;
    RunTime<std::vector<OptionMessage>> _optionMessages;
    RunTime<OptionSelectedAction> _optionSelectedAction;
    RunTime<RoutineHandle> _skipButtonRoutine;
    RunTime<RoutineHandle> _waitingRoutine;
    RunTime<RoutineHandle> _bubbleRoutine;
    RunTime<int> _playingLineCount;
};

}  // namespace vk
