/*
 * Plays conversations between an entrant and the inspector as timed chat bubbles, one conversation
 * at a time, and keeps their transcript. The StartConversation overloads end in
 * StartConversation22, which refuses a request, parks it in _waiting, or hands it to DD, possibly
 * after cutting off the running one. DD records it in _playing and starts the bubble routine. A
 * conversation that ends or is cut off either shows its request dialog, which takes over the
 * finished callback until it is answered, or reports the callback itself. State is cleared before
 * callbacks run, since a callback may start the next conversation.
 */
#include "story/ConversationSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "booth/BaseEntrantController.h"
#include "booth/MyGameManager.h"
#include "contracts/IDialogueBox.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/ISettingController.h"
#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/TextArgs.h"
#include "core/TextView.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "story/ChatText.h"
#include "story/Conversation.h"
#include "story/ConversationController.h"
#include "story/CustomVerticalLayoutGroup.h"
#include "story/PointerClickTrigger.h"

namespace vk {

VK_TYPE(PointerClickTrigger, Component, onPointerClick);
VK_TYPE(ShufflableConversation, ShufflableConversation, Chat, IsFirstTime);
VK_TYPE(GeneralConversation, GeneralConversation, ConversationType, EntrantChat, InspectorChat);
VK_TYPE(ConversationSystem, Component, _GeneralConversationList, _PerfaGeneralConversationList, _rootCanvs_rt,
        _rootPanelOutsideMask_rt, _layout, _rootPanelTransform, _messagePoolTransformRight,
        _messagePoolTransformLeft, _skipButtonRT, _messageSpeedText, _messageSpeedTextRTL, _transcriptText,
        _transcriptRT, _transcriptContentRT, InterfaceTranscriptText, _conversationSystemSetting,
        _tempGeneralConversation, _maxMessagesWidth, _normalMessagesHeightPC, _normalMessagesHeightMobile,
        _normalMessagesHeightTablet, _notchPadX, _delayBetweenMessagesInSec, _delayBetweenLettersInSec,
        _maxMessagesInDialogue, _animationSpeed, _defaultFontSize, _defaultnormalMessagesHeight,
        _rootPanelMaskfirstHeight);
VK_METHODS(ConversationSystem, SkipButtonClicked, PlusMessageDelay, MinusMessageDelay, ShowSkipBtn,
           HideSkipBtn, StopConversation, ActiveOusideLocationMask, DeactiveOusideLocationMask);

namespace {

// Keys with this prefix are looked up in the Common story whatever story is running, and their
// speaker is read from the key instead of from a mark in the text.
constexpr const char* GeneralChatPrefix = "chat/general/";
// Anchored y where the skip button rests while hidden; the slide in IEShowSkipBtn ends at -18.7.
constexpr float SkipButtonHiddenY = 75;
// Index sent with interrupted = true when a conversation is cut off. It can't be mistaken for a
// line index (0 and up) or for the -1 reported before the first line.
constexpr int CutOffMessageIdx = -100;

// With a start position of 0, rfind can match only at the beginning, so the rest of the string is
// not searched.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The parts of a bubble by position: left cap, stretched centre (plain text, right-to-left text), right cap.
struct BubbleParts {
    RectTransform* root = nullptr;
    RectTransform* leftCap = nullptr;
    RectTransform* center = nullptr;
    RectTransform* rightCap = nullptr;
    UIText* text = nullptr;
    UIText* textRTL = nullptr;

    // Parts are found by child order, not by name, so the bubble templates must keep that order. A
    // missing child or component leaves its pointer null.
    explicit BubbleParts(GameObject& bubble) {
        root = bubble.GetComponent<RectTransform>();
        const auto& children = bubble.transform().children();
        auto rectAt = [&](std::size_t i) {
            return i < children.size() ? children[i]->gameObject().GetComponent<RectTransform>() : nullptr;
        };
        leftCap = rectAt(0);
        center = rectAt(1);
        rightCap = rectAt(2);
        if (center) {
            const auto& texts = center->transform().children();
            if (!texts.empty()) text = texts[0]->gameObject().GetComponent<UIText>();
            if (texts.size() > 1) textRTL = texts[1]->gameObject().GetComponent<UIText>();
        }
    }
    // The caps are not required here; SetMessageBoxTextWidth tests each of them before resizing.
    // Both texts are, because the sizing code writes to them without a test.
    bool Complete() const { return root && center && text && textRTL; }
    // The component the player sees: the right-to-left one when the template shows it.
    UIText* Active() const { return textRTL && textRTL->gameObject().activeSelf() ? textRTL : text; }
};

int VisibleLength(const UIText& label) {
    return static_cast<int>(label.Layout().VisibleText.size());
}

// The log gets the message in any case; analytics gets it as a critical error only when the scene
// has that service.
void ReportError(const std::string& message) {
    Log::Error("{}", message);
    if (auto* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, message);
}

}  // namespace

void ConversationSystem::Awake() {
    BaseSingleton<ConversationSystem>::Awake();
    // The transcript scrolls its content inside its viewport.
    if (_transcriptRT && _transcriptContentRT)
        if (auto* scroll = _transcriptRT->gameObject().GetComponent<ScrollRect>()) {
            scroll->content = _transcriptContentRT.Get();
            scroll->viewport = _transcriptRT.Get();
        }
}

// Returns the chat to idle. A waiting request and an awaited dialog are dropped without their
// callbacks being told. _waiting is emptied early so that nothing can resume it, and StopClock
// comes after ClearAndFinishConversation because that call may start the clock.
void ConversationSystem::OnEnable() {
    _playing = {};
    _awaitedPopup = nullptr;
    _awaitedFinishedAction = {};
    _waiting.reset();
    _dialogReplaced = false;
    ThereIsRunningRequestPopup = false;
    PlayerMadeDecisionOnRequestPopup = false;
    _lastConversationIdx = 0;
    _requestPopupConversationIdx = 0;
    ClearAndFinishConversation();
    StopAllRoutines();
    RemoveOptionListeners();
    if (IClock* clock = Clock()) clock->StopClock();
    _currentConversationType = ConversationType::None;
    RefreshSpeedLabel();
    // The story name and casual flag are read once here. GetTextByKey and GetMessageOwner use
    // these copies, so a change of mode takes effect at the next enable.
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    _isCasualMode = mode.IsCasual;
    InterfaceTranscriptText.clear();
    if (auto* localization = LocalizationSystem::GetInstance())
        InterfaceTranscriptText = localization->GetTextByKey("UI/default_transcript_text");
    if (_transcriptText) _transcriptText->text = InterfaceTranscriptText;
    FitTranscript();
}

// Looked up at each use and null when the scene has no clock, so callers test the result.
IClock* ConversationSystem::Clock() const {
    return FindSceneService<IClock>();
}

// ---- Play requests ----

void ConversationSystem::StartConversation(ConversationMessageList* conversation, ConversationType type,
                                           ConversationFinishedAction conversationFinishedAction,
                                           MessageShowedAction messageShowedAction,
                                           OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                           ConversationArgs args) {
    StartConversation(conversation, type, std::move(conversationFinishedAction),
                      std::move(messageShowedAction), std::move(optionSelectedAction), canInterrupt, nullptr,
                      std::move(args));
}

void ConversationSystem::StartConversation(ConversationMessageList* conversation, ConversationType type,
                                           ConversationFinishedAction conversationFinishedAction,
                                           MessageShowedAction messageShowedAction,
                                           OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                           vk::RequestPopup* requestPopup, ConversationArgs args) {
    ConversationParams params;
    params.Conversation = conversation;
    params.Type = type;
    params.ConversationFinishedAction = std::move(conversationFinishedAction);
    params.MessageShowedAction = std::move(messageShowedAction);
    params.OptionSelectedAction = std::move(optionSelectedAction);
    params.CanInterrupt = canInterrupt;
    params.RequestPopup = requestPopup;
    // The popup's life handle is stored beside the raw pointer. Code that later needs the dialog
    // asks LivePopup() and does not read the pointer directly.
    if (requestPopup) params.RequestPopupLife = requestPopup->Life();
    params.Args = std::move(args);
    StartConversation22(std::move(params));
}

void ConversationSystem::StartConversation(ConversationType type,
                                           ConversationFinishedAction conversationFinishedAction,
                                           MessageShowedAction messageShowedAction,
                                           OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                           ConversationArgs args) {
    StartConversation(type, std::move(conversationFinishedAction), std::move(messageShowedAction),
                      std::move(optionSelectedAction), canInterrupt, nullptr, std::move(args));
}

// Starts a general chat: picks the list by language, draws the next inspector part and the next
// entrant part, and joins them in _tempGeneralConversation. An inspector part of 2 lines and an
// entrant part of 3 play as one conversation of 5 lines, inspector first. One empty part is fine;
// when both are empty, finished(true) is reported at once.
void ConversationSystem::StartConversation(ConversationType type,
                                           ConversationFinishedAction conversationFinishedAction,
                                           MessageShowedAction messageShowedAction,
                                           OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                           vk::RequestPopup* requestPopup, ConversationArgs args) {
    auto* localization = LocalizationSystem::GetInstance();
    const bool persian = localization && localization->CurrentLanguageType() == LanguageType::PerFa;
    auto& list = persian ? _PerfaGeneralConversationList : _GeneralConversationList;
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const GeneralConversation& g) { return g.ConversationType == type; });
    if (entry == list.end() || (entry->EntrantChat.Chat.empty() && entry->InspectorChat.Chat.empty()) ||
        !_tempGeneralConversation) {
        // Nothing to say: the caller goes on as after a conversation that was cut short.
        Log::Info("[Chat] no general conversation of type {}", static_cast<int>(type));
        // Reported as interrupted, so a caller that chains its next step on the finished callback
        // isn't left waiting.
        ReportFinished(conversationFinishedAction, true);
        return;
    }
    // A refused request must not draw lines or rebuild the conversation that plays.
    if (_canInterrupt) {
        // One shared asset is rewritten for each general chat. The bubble routine copies the lines
        // it plays, so the conversation being replaced doesn't read the new ones.
        ConversationMessageList& temp = *_tempGeneralConversation;
        temp.List.clear();
        if (!entry->InspectorChat.Chat.empty()) {
            entry->InspectorChat.UpdateHeadIdx();
            if (const auto* inspector = entry->InspectorChat.Current())
                temp.List.insert(temp.List.end(), inspector->List.begin(), inspector->List.end());
        }
        if (!entry->EntrantChat.Chat.empty()) {
            entry->EntrantChat.UpdateHeadIdx();
            if (const auto* entrant = entry->EntrantChat.Current())
                temp.List.insert(temp.List.end(), entrant->List.begin(), entrant->List.end());
        }
    }
    // Also reached when the running conversation can't be interrupted; StartConversation22 then
    // refuses the request and reports it.
    StartConversation(_tempGeneralConversation.Get(), type, std::move(conversationFinishedAction),
                      std::move(messageShowedAction), std::move(optionSelectedAction), canInterrupt,
                      requestPopup, std::move(args));
}

// Decides what happens to a request, in this order: refuse it if the running conversation can't be
// interrupted, reject it if it has no conversation, cut off the running one, then look at the
// request dialog. With no dialog open it plays. With one open it either waits in _waiting for the
// answer or forces the dialog closed and plays, depending on the game config. A refused, rejected
// or displaced request still hears finished(true).
void ConversationSystem::StartConversation22(ConversationParams params) {
    ++_lastConversationIdx;
    if (!_canInterrupt) {
        Log::Info(
            "this chat is not allowed to strat because another chat is running and can not interrupted");
        ReportFinished(params.ConversationFinishedAction, true);
        return;
    }
    // Tested before the cut-off, so a request without a conversation leaves the running one
    // playing.
    if (!params.Conversation) {
        Log::Error("[Chat] a conversation of type {} was asked for without its conversation",
                   static_cast<int>(params.Type));
        ReportFinished(params.ConversationFinishedAction, true);
        return;
    }
    // The old conversation's callbacks are only collected here. They run after the new request has
    // been started or parked, so a callback that asks for another conversation meets a settled
    // state.
    std::optional<CutOff> cut;
    if (_isStarted) {
        Log::Info("another chat is running ..., stop it");
        cut = CutOffRunningConversation();
    }
    // Read after the cut-off on purpose: cutting off the old conversation may just have shown its
    // own dialog, and the new request then has to deal with that one. A missing GameConfig counts
    // as waiting for the player's decision.
    if (!ThereIsRunningRequestPopup) {
        if (params.LivePopup()) _requestPopupConversationIdx = _lastConversationIdx;
    } else if (const GameConfig* config = GameConfig::GetInstance();
               !config || config->WaiteForPlayerDecisionOnRequestPopup) {
        Log::Info(
            "There Is a Running RequestPopup, waite for player decition and then continue new chat and show "
            "new "
            "RequestPopup if there is");
        // One request waits; a newer one takes its place and the older is told it was cut short.
        std::optional<ConversationParams> dropped = std::move(_waiting);
        _waiting = std::move(params);
        StopRoutine(_waitingRoutine);
        _waitingRoutine = StartRoutine(IEBB());
        if (cut) RunCutOff(*cut);
        if (dropped) ReportFinished(dropped->ConversationFinishedAction, true);
        return;
    } else {
        if (params.LivePopup())
            Log::Info(
                "we have new RequestPopup but There Is a Running RequestPopup so Close And Try Reject this "
                "running RequestPopup");
        else
            Log::Info(
                "we have NNNNNNNNNNNNNNNot Any new RequestPopup but There Is a Running RequestPopup so Close "
                "And Try Reject this running RequestPopup");
        // Set only around the close call. If the refusal comes back through
        // InvokeConversationFinishedAction during that call, the flag makes it hand over what the
        // follow-up owed instead of playing it against the new conversation.
        _dialogReplaced = true;
        if (auto* box = FindSceneService<IDialogueBox>()) box->CloseAndTryRejectChatRequestPopup();
        _dialogReplaced = false;
        // A dialog that could not be refused still counts as decided, and its conversation as cut short.
        if (ThereIsRunningRequestPopup || _awaitedPopup) {
            ThereIsRunningRequestPopup = false;
            PlayerMadeDecisionOnRequestPopup = true;
            _awaitedPopup = nullptr;
            // The member is emptied before the callback runs, so a callback that comes back into
            // this class can't fire it a second time.
            ReportFinished(std::exchange<ConversationFinishedAction>(_awaitedFinishedAction, {}), true);
        }
        if (params.LivePopup()) _requestPopupConversationIdx = _lastConversationIdx;
    }
    // Starting comes before RunCutOff: by the time the old callbacks run, _playing, _canInterrupt
    // and the type already describe the new conversation.
    DD(std::move(params));
    if (cut) RunCutOff(*cut);
}

// Holds a parked request until the dialog is closed, decided on, and no conversation is running.
// The last condition matters because an answer may play a follow-up of its own, which has to
// finish first.
Routine ConversationSystem::IEBB() {
    // The dialog is answered, and whatever the answer plays has ended.
    co_await WaitUntil(
        [this] { return PlayerMadeDecisionOnRequestPopup && !ThereIsRunningRequestPopup && !_isStarted; });
    _waitingRoutine = {};
    if (!_waiting) co_return;
    ConversationParams params = std::move(*_waiting);
    // Emptied before DD. A request left in _waiting would get a new waiting routine from the next
    // StopEngineRoutines and be played again.
    _waiting.reset();
    if (params.LivePopup()) _requestPopupConversationIdx = _lastConversationIdx;
    DD(std::move(params));
}

// Makes the request the current conversation and starts its bubbles. The Conversation pointer must
// not be null; StartConversation22 has checked it before a request gets here or is parked.
void ConversationSystem::DD(ConversationParams params) {
    // Copied before the empty callbacks are replaced below, so callbacks in _playing may be empty
    // and must be tested before a call. The routine's own copy can be called without a test.
    _playing = params;
    _currentConversationType = params.Type;
    _canInterrupt = params.CanInterrupt;
    // Kept apart from the asset so that SkipButtonClicked can report the remaining lines without
    // reading the conversation again.
    _playingLineCount = static_cast<int>(params.Conversation->List.size());
    if (!params.ConversationFinishedAction) params.ConversationFinishedAction = [](bool) {};
    if (!params.MessageShowedAction) params.MessageShowedAction = [](bool, int) {};
    _bubbleRoutine = StartRoutine(IEStartToShowMessageBubbles(std::move(params)));
}

// Ends the running conversation without calling its callbacks and returns those still owed. The
// message callback is handed back in both cases. The finished callback is handed back only when no
// dialog was shown; otherwise the dialog owns it and reports it after the answer, so it is not
// told twice.
ConversationSystem::CutOff ConversationSystem::CutOffRunningConversation() {
    // Copied first, because the calls below reset the playing state and stop the routine.
    ConversationParams old = _playing;
    ClearAndFinishConversation();
    StopEngineRoutines();
    RemoveOptionListeners();
    CutOff cut;
    cut.messageShowed = old.MessageShowedAction;
    if (ShowRequestPopup(old.LivePopup(), old.ConversationFinishedAction)) {
        Log::Info("another chat is running ..., show its requestPopup");
        return cut;
    }
    Log::Info("another chat is running ..., invoke _conversationFinishedAction");
    cut.finished = old.ConversationFinishedAction;
    cut.hasFinished = true;
    return cut;
}

// The message report goes first, so deliveries and events still owed are handed over before the
// caller hears that the conversation has ended.
void ConversationSystem::RunCutOff(CutOff& cut) {
    if (cut.messageShowed) cut.messageShowed(true, CutOffMessageIdx);
    if (cut.hasFinished && cut.finished) cut.finished(true);
}

// Shows a conversation's dialog and moves its finished callback there. True means the dialog now
// owns the callback and the caller must not report it. False (no dialog, already shown, or Show
// failed) leaves the reporting to the caller.
bool ConversationSystem::ShowRequestPopup(vk::RequestPopup* popup, ConversationFinishedAction finished) {
    if (!popup || popup->IsShown()) return false;
    // Stored before Show(), so that an answer given while the dialog opens would already find its
    // callback. A failed Show() undoes both assignments.
    _awaitedPopup = popup;
    _awaitedFinishedAction = std::move(finished);
    if (popup->Show()) return true;
    _awaitedPopup = nullptr;
    _awaitedFinishedAction = {};
    return false;
}

void ConversationSystem::ReportFinished(const ConversationFinishedAction& finished, bool interrupted) const {
    if (finished) finished(interrupted);
}

// StopAllRoutines also ends the routine that serves a waiting request, so IEBB is started afresh.
// Nothing is lost by that, because the request itself lives in _waiting and IEBB holds only a
// condition.
void ConversationSystem::StopEngineRoutines() {
    StopAllRoutines();
    _bubbleRoutine = {};
    _skipButtonRoutine = {};
    _waitingRoutine = {};
    // A request waiting for a dialog answer keeps waiting.
    if (_waiting) _waitingRoutine = StartRoutine(IEBB());
}

// The waiting request is taken out before StopEngineRoutines, which would otherwise start a new
// waiting routine for it. Its callback comes last, when the chat is idle and can accept a new
// conversation.
void ConversationSystem::StopConversation() {
    std::optional<ConversationParams> waiting = std::move(_waiting);
    // Needed after the move: a moved-from std::optional still holds a value, so _waiting would go
    // on testing true.
    _waiting.reset();
    ClearAndFinishConversation();
    StopEngineRoutines();
    RemoveOptionListeners();
    // The running conversation ends silently; a request that never started is told it was cut short.
    if (waiting) ReportFinished(waiting->ConversationFinishedAction, true);
}

// Puts the chat in the idle state: not started, interruptible, clock running, no bubbles, no skip
// button. It leaves the bubble routine alone because that routine calls it at its own end; callers
// that cut a conversation off also call StopEngineRoutines.
void ConversationSystem::ClearAndFinishConversation() {
    _isStarted = false;
    _canInterrupt = true;
    if (!EntrantWantsClockPaused())
        if (IClock* clock = Clock()) clock->StartClock();
    ClearBubbles();
    HideSkipBtn();
}

// False whenever a link is missing (no manager, nobody at the office, no controller), and the
// clock then starts again.
bool ConversationSystem::EntrantWantsClockPaused() const {
    auto* manager = MyGameManager::GetInstance();
    GameObject* entrant = manager && manager->CurrentEntrantAtOffice ? manager->CurrentEntrantObj() : nullptr;
    auto* controller = entrant ? entrant->GetComponent<BaseEntrantController>() : nullptr;
    return controller && controller->ClockPause();
}

// Continues after a request dialog is answered; conversation is the follow-up that belongs to the
// answer. There are three ways on: a newer conversation has displaced the dialog, so only the owed
// deliveries are handed over; the follow-up has lines, so it plays and carries the original
// finished callback along; or it has none, and the callback is reported directly as not
// interrupted.
void ConversationSystem::InvokeConversationFinishedAction(Conversation& conversation) {
    Log::Info("InvokeConversationFinishedAction From RequestPopup");
    // The callback and the awaited dialog are taken out of the members before anything else
    // happens, because the follow-up started below may show a dialog of its own and fill the same
    // members.
    ConversationFinishedAction finished =
        std::move(static_cast<ConversationFinishedAction&>(_awaitedFinishedAction));
    _awaitedFinishedAction = {};
    _awaitedPopup = nullptr;
    // The answer's follow-up is copied: the dialog's owner may leave while it plays.
    auto followUp = std::make_shared<Conversation>(conversation);
    MessageShowedAction deliveries = [followUp](bool interrupted, int idx) {
        ConversationController::CustomMessageShowedAction(interrupted, idx, *followUp);
    };
    if (_dialogReplaced) {
        // A newer conversation takes the dialog's place: the follow-up is not played, but hands over what it
        // owed, and the dialog's conversation counts as cut short.
        Log::Info("IFR can not Invoke _conversationFinishedAction during another running conversation");
        deliveries(true, CutOffMessageIdx);
        ReportFinished(finished, true);
        return;
    }
    if (followUp->ConversationMessageList && !followUp->ConversationMessageList->List.empty()) {
        Log::Info("IFR StartConversation RequestPopupOptionChosen");
        vk::RequestPopup* next = followUp->HasRequestPopup ? &followUp->RequestPopup : nullptr;
        // The copy holds the chained dialog too; the callbacks keep it alive while it is awaited.
        ConversationFinishedAction keepAlive = [followUp, finished](bool interrupted) {
            if (finished) finished(interrupted);
        };
        // An ordinary request, so it can be refused or cut off like others; keepAlive then passes
        // the interruption on to the original callback.
        StartConversation(followUp->ConversationMessageList.Get(), ConversationType::RequestPopupOptionChosen,
                          std::move(keepAlive), std::move(deliveries), {}, true, next, {});
        return;
    }
    Log::Info("IFR invoke _conversationFinishedAction");
    // When the story-ending flag is set, the callback is dropped, not postponed:
    // _awaitedFinishedAction is already empty.
    if (!EndingStoryIsRaisingSoIgnoreFinishAction) ReportFinished(finished, false);
}

void ConversationSystem::RequestPopupOwnerGone() {
    Log::Warning("[Chat] the request dialog's entrant has gone; the answer counts as given");
    // Both flags have to change: IEBB waits for a decision and for no running dialog, and a parked
    // request would otherwise wait on an answer that can't come.
    ThereIsRunningRequestPopup = false;
    PlayerMadeDecisionOnRequestPopup = true;
    _awaitedPopup = nullptr;
    ReportFinished(std::exchange<ConversationFinishedAction>(_awaitedFinishedAction, {}), true);
}

// ---- The bubble routine ----

Routine ConversationSystem::IEStartToShowMessageBubbles(ConversationParams params) {
    // Cleared at the start of each conversation. If it is set while the lines play, the finished
    // callback is not reported at the end.
    EndingStoryIsRaisingSoIgnoreFinishAction = false;
    const ConversationMessageList& conversation = *params.Conversation;
    const int n = static_cast<int>(conversation.List.size());
    // The pause lasts until ClearAndFinishConversation, which starts the clock again unless the
    // entrant wants it kept paused.
    if (conversation.ClockType == ClockTypeOnConversation::Pause ||
        (conversation.ClockType == ClockTypeOnConversation::PauseIfConversationLong && conversation.IsLong()))
        if (IClock* clock = Clock()) clock->PauseClock();
    if (conversation.IsLong()) ShowSkipBtn();
    // Lines and options are copied because the routine is suspended many times and the shared
    // general-chat asset may be rewritten meanwhile. After the initial delay the asset is no
    // longer read.
    const std::vector<Message> lines = conversation.List;
    const std::vector<OptionMessage> options = conversation.OptionMessageList;
    _isStarted = true;
    // -1 means that no line has begun. The listener hears this index too, before the initial
    // delay, and so can act on the opening of the conversation.
    _messageIdx = -1;
    params.MessageShowedAction(false, -1);
    co_await WaitSeconds(conversation.InitialDelay);
    for (int i = 0; i < n; ++i) {
        _messageIdx = i;
        // Makes room before the new bubble appears. With a limit of 3, the fourth line first
        // removes the oldest bubble and waits until the others have moved.
        if (static_cast<int>(_messageBoxParentQueue.size()) >= _maxMessagesInDialogue)
            co_await RemoveMessageBoxRoutine(_messageBoxParentQueue.front());
        const Message& line = lines[static_cast<std::size_t>(i)];
        int owner = 0;
        std::string text;
        if (line.UseMessageTextDirectly) {
            owner = line.DirectOwner;
            text = line.DirectMessageText;
        } else {
            // The text is fetched twice: with its speaker mark to find the owner, then without it
            // for display. In a marked story "_Hello" gives owner 1 and shows "Hello".
            owner = GetMessageOwner(line.MessageKey, GetTextByKey(line.MessageKey, false, params.Args));
            text = GetTextByKey(line.MessageKey, true, params.Args);
        }
        // A blank text, or a pool without a usable bubble, skips the display and the pause after
        // it. The line is still reported below, so deliveries tied to its index aren't lost.
        GameObject* bubble = IsBlankChatText(text) ? nullptr : TakeBubble(owner);
        if (bubble) {
            SetMessageBoxTextWidth(*bubble, text);
            const BubbleParts parts(*bubble);
            co_await AnimateMessageBox(bubble,
                                       owner == 1 ? AnimationDirection::Right : AnimationDirection::Left);
            co_await ShowMessageCharByCharRoutine(text, parts.text, parts.textRTL);
            AppendToTranscript(text, owner);
        }
        // Reported once the line is fully typed and before its pause, so what depends on the line
        // happens while it can be read.
        params.MessageShowedAction(false, i);
        if (bubble)
            co_await WaitSeconds(line.Delay * GetMessageDelayMultilpierValue(MessageDelayType::Normal));
    }
    // The routine ends here with _isStarted still true: the conversation stays open, without its
    // finished callback, until OnOptionSelected or a cut-off closes it.
    if (!options.empty()) {
        co_await StartOptionsRoutine(options, params.OptionSelectedAction);
        co_return;
    }
    co_await WaitSeconds(0.5f);
    while (!_messageBoxParentQueue.empty()) {
        co_await RemoveMessageBoxRoutine(_messageBoxParentQueue.front());
        co_await WaitSeconds(_delayBetweenMessagesInSec);
    }
    // The conversation may have been ended during the waits above; whoever ended it has dealt with
    // its callbacks.
    if (!_isStarted) co_return;
    // Comes before the dialog and the callback, so a callback that starts the next conversation
    // isn't refused or treated as cutting this one off.
    ClearAndFinishConversation();
    if (ShowRequestPopup(params.LivePopup(), params.ConversationFinishedAction)) {
        Log::Info("this is end of bubbles chat so show RequestPopup");
    } else if (!EndingStoryIsRaisingSoIgnoreFinishAction) {
        Log::Info("this is end of bubbles chat so Invoke _conversationFinishedAction");
        params.ConversationFinishedAction(false);
    }
}

// ---- Bubbles ----

GameObject* ConversationSystem::TakeBubble(int owner) {
    // Owner 1, the entrant, uses the left pool and the inspector the right one. The bubble stays a
    // child of the pool until ShowMessageBoxQueue moves it, so a second call before that returns
    // the same bubble. Null means that the line can't be shown.
    Transform* pool = owner == 1 ? _messagePoolTransformLeft.Get() : _messagePoolTransformRight.Get();
    if (!pool || pool->children().empty()) {
        Log::Error("[Chat] the {} bubble pool is empty; the line is not shown",
                   owner == 1 ? "entrant's" : "inspector's");
        return nullptr;
    }
    GameObject& bubble = pool->children().front()->gameObject();
    if (!BubbleParts(bubble).Complete()) {
        Log::Error("[Chat] bubble '{}' lacks its caps, centre or texts; the line is not shown",
                   bubble.name());
        return nullptr;
    }
    return &bubble;
}

float ConversationSystem::OneLineBubbleHeight(bool isMobilePlatform, float screenDiagonalInches) const {
    // The diagonal matters only on mobile platforms: 6.9 inches takes the mobile height, exactly 7
    // the tablet height.
    if (!isMobilePlatform) return _normalMessagesHeightPC;
    return screenDiagonalInches < 7 ? _normalMessagesHeightMobile : _normalMessagesHeightTablet;
}

// Sizes a bubble for its whole text before it is shown. Both labels get the same text and font,
// but the visible one decides the width. Auto-sizing is switched off first, since a reused bubble
// still has it on from its last typing and the width must be measured at the fixed size.
void ConversationSystem::SetMessageBoxTextWidth(GameObject& bubble, const std::string& text) {
    bubble.SetActive(true);
    const BubbleParts parts(bubble);
    float height = OneLineBubbleHeight(false, 0);
    // The font scales with the bubble height and is rounded down: a default font of 30 at a
    // default height of 50 becomes 24 at a height of 40.
    const float fontSize = std::floor(height * _defaultFontSize / _defaultnormalMessagesHeight);
    for (UIText* label : {parts.text, parts.textRTL}) {
        label->autoSize = false;
        label->fontSize = fontSize;
        label->text = text;
        label->maxVisibleCharacters = -1;
    }
    const float width = parts.Active()->preferredWidth();
    float centerWidth = width;
    float lineSpacing = 0;  // single spacing
    // Text wider than the limit wraps. With a limit of 400, a width of 500 gives a centre of 400
    // and 1.5 times the height; the doubled height begins above 732 (1.83 × 400). Up to 400 the
    // centre is just as wide as the text.
    if (width > _maxMessagesWidth) {
        lineSpacing = 0.38f;
        height *= width <= 1.83f * _maxMessagesWidth ? 1.5f : 2.0f;
        centerWidth = _maxMessagesWidth;
    }
    for (UIText* label : {parts.text, parts.textRTL}) label->lineSpacing = lineSpacing;
    parts.center->SetSizeDelta({centerWidth, height});
    for (RectTransform* cap : {parts.leftCap, parts.rightCap})
        if (cap) cap->SetSizeDelta({cap->sizeDelta().x, height});
    parts.root->SetSizeDelta({centerWidth + 62, height});
    // Typing shows the letters; the layout of the whole text stays.
    for (UIText* label : {parts.text, parts.textRTL}) label->maxVisibleCharacters = 0;
}

// Moves the bubble out of its pool into the panel, so TakeBubble won't hand it out again, and adds
// it at the back of the queue. The front is therefore the oldest bubble, which is the one removed
// when room is needed.
void ConversationSystem::ShowMessageBoxQueue(GameObject& bubble) {
    const BubbleParts parts(bubble);
    for (UIText* label : {parts.text, parts.textRTL}) label->maxVisibleCharacters = 0;
    bubble.transform().SetParent(_rootPanelTransform.Get(), false);
    if (_layout) _layout->Recalculate();
    bubble.SetActive(true);
    _messageBoxParentQueue.emplace_back(&bubble);
}

// Slides a bubble in; direction is the way it moves. The reference is tested again after each
// frame because the bubble may be destroyed while the routine is suspended.
Routine ConversationSystem::AnimateMessageBox(Ref<GameObject> bubble, AnimationDirection direction) {
    if (!bubble) co_return;
    ShowMessageBoxQueue(*bubble);
    auto* rt = bubble->GetComponent<RectTransform>();
    const float width = rt->sizeDelta().x;
    // The entrant's bubbles come in from the left edge, clear of a notch there.
    const ISettingController* settings = FindSceneService<ISettingController>();
    const float pad =
        direction == AnimationDirection::Right && settings && settings->HasNotch() ? _notchPadX : 0;
    // Anchor and pivot sit on the edge the bubble comes from, so x = 0 means flush with that edge,
    // whatever the width.
    if (direction == AnimationDirection::Left) {
        rt->SetPivot({1, 0.5f});
        rt->SetAnchorMin({1, 1});
        rt->SetAnchorMax({1, 1});
    } else {
        rt->SetPivot({0, 0.5f});
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
    }
    for (float t = 0; t < 1; t += _animationSpeed * Time::DeltaTime()) {
        if (!bubble) co_return;
        // For a width of 300 and a pad of 50, a bubble moving right goes from -300 through -125 at
        // t = 0.5 towards 50; one moving left goes from 300 through 150 towards 0. Only x changes,
        // since y belongs to the layout.
        const float x = direction == AnimationDirection::Left ? width * (1 - t) : (width + pad) * t - width;
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        co_await NextFrame();
    }
    if (!bubble) co_return;
    // The loop ends before a position for t = 1 is set, so the exact end position is written here.
    rt->SetAnchoredPosition({direction == AnimationDirection::Left ? 0 : pad, rt->anchoredPosition().y});
}

// Types a text by raising maxVisibleCharacters; the string is set whole from the start, so words
// don't jump between lines while they appear. Both labels are kept in step, whichever one is
// visible.
Routine ConversationSystem::ShowMessageCharByCharRoutine(std::string text, Ref<UIText> messageboxText,
                                                         Ref<UIText> messageBoxTextRTL) {
    auto both = [&](auto&& apply) {
        for (UIText* label : {messageboxText.Get(), messageBoxTextRTL.Get()})
            if (label) apply(*label);
    };
    both([&](UIText& label) {
        label.text = text;
        label.maxVisibleCharacters = 0;
    });
    if (messageBoxTextRTL) {
        const TextAlignment side = TextView::GetOverrideAlignment(
            {messageBoxTextRTL->horizontalAlignment, messageBoxTextRTL->verticalAlignment},
            LocalizationSystem::GetInstance());
        messageBoxTextRTL->horizontalAlignment = side.Horizontal;
        messageBoxTextRTL->verticalAlignment = side.Vertical;
    }
    const GameConfig* config = GameConfig::GetInstance();
    // Bots get the whole text at once and wait a single frame, without the letter delays.
    if (config && config->IsBot()) {
        both([](UIText& label) { label.maxVisibleCharacters = -1; });
        co_await NextFrame();
        co_return;
    }
    const int length = messageboxText ? VisibleLength(*messageboxText) : 0;
    // Two characters per step: a length of 5 shows 1, 3, then 5 characters. A length of 4 shows 1
    // and 3, and the last one appears when the limit is lifted below.
    for (int j = 0; j < length; j += 2) {
        both([&](UIText& label) { label.maxVisibleCharacters = j + 1; });
        co_await WaitSeconds(_delayBetweenLettersInSec);
    }
    // Auto-sizing is switched on after typing, with the current size as its maximum, so text that
    // doesn't fit can shrink but never grow.
    both([](UIText& label) {
        label.autoSize = true;
        label.fontSizeMin = 1;
        label.fontSizeMax = label.fontSize;
        label.maxVisibleCharacters = -1;
    });
    co_await NextFrame();
}

// Hides a bubble and returns it to its pool. The pool is chosen by name: "_R" anywhere in it means
// the right pool, anything else the left, so bubble names must keep that marker. References to
// destroyed bubbles are dropped from the queue as well.
void ConversationSystem::RemoveMessageBox(GameObject& bubble) {
    bubble.SetActive(false);
    const bool right = bubble.name().find("_R") != std::string::npos;
    if (Transform* pool = right ? _messagePoolTransformRight.Get() : _messagePoolTransformLeft.Get())
        bubble.transform().SetParent(pool, false);
    std::erase_if(_messageBoxParentQueue, [&](const Ref<GameObject>& b) { return b.Get() == &bubble || !b; });
}

// Removes a bubble and moves the remaining ones by the layout's displacement in about a quarter of
// a second. The parameter is a copy because RemoveMessageBox erases the queue entry it came from.
Routine ConversationSystem::RemoveMessageBoxRoutine(Ref<GameObject> bubble) {
    if (bubble) RemoveMessageBox(*bubble);
    if (!_layout) co_return;
    const float displacement = _layout->GetDisplacementValue();
    std::vector<Ref<RectTransform>> shown;
    std::vector<float> startY;
    for (RectTransform* rt : _layout->Bubbles()) {
        shown.emplace_back(rt);
        startY.push_back(rt->anchoredPosition().y);
    }
    // Positions are computed from the recorded start, not from the previous frame, so no error
    // builds up: a start of -120 with a displacement of 60 gives -90 at t = 0.5 and -60 at the
    // end. Bubbles destroyed meanwhile are skipped.
    auto place = [&](float t) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (RectTransform* rt = shown[i].Get())
                rt->SetAnchoredPosition({rt->anchoredPosition().x, startY[i] + t * displacement});
    };
    for (float t = 0; t < 1; t += 4 * Time::DeltaTime()) {
        place(t);
        co_await NextFrame();
    }
    place(1);
}

void ConversationSystem::ClearBubbles() {
    while (!_messageBoxParentQueue.empty()) {
        Ref<GameObject> bubble = _messageBoxParentQueue.front();
        // Popped before the removal, so the loop also advances past a reference whose bubble no
        // longer exists.
        _messageBoxParentQueue.pop_front();
        if (bubble) RemoveMessageBox(*bubble);
    }
}

// ---- Answer options ----

Routine ConversationSystem::StartOptionsRoutine(std::vector<OptionMessage> optionMessages,
                                                OptionSelectedAction optionSelected) {
    // Shows the answers as bubbles on the entrant's side and then makes them clickable. This list
    // keeps one entry per option, null where there is no bubble, so that positions still match
    // option indices.
    std::vector<Ref<PointerClickTrigger>> triggers;
    for (const OptionMessage& option : optionMessages) {
        if (static_cast<int>(_messageBoxParentQueue.size()) >= _maxMessagesInDialogue)
            co_await RemoveMessageBoxRoutine(_messageBoxParentQueue.front());
        GameObject* bubble = TakeBubble(1);
        // An answer is the inspector's line: in the stories that mark their speakers its mark is not shown.
        const std::string text = option.Message.UseMessageTextDirectly
                                     ? option.Message.DirectMessageText
                                     : GetTextByKey(option.Message.MessageKey, true, {});
        if (!bubble) {
            triggers.emplace_back(nullptr);
            continue;
        }
        SetMessageBoxTextWidth(*bubble, text);
        const BubbleParts parts(*bubble);
        UIText* active = parts.text->gameObject().activeSelf() ? parts.text : parts.textRTL;
        triggers.emplace_back(active->gameObject().GetComponent<PointerClickTrigger>());
        co_await AnimateMessageBox(bubble, AnimationDirection::Right);
        co_await ShowMessageCharByCharRoutine(text, parts.text, parts.textRTL);
    }
    _optionMessages = std::move(optionMessages);
    _optionSelectedAction = std::move(optionSelected);
    _optionTriggers.clear();
    // Listeners are added after the last option is typed, so earlier clicks do nothing. With three
    // options of which the second has no trigger, two listeners are added and they report 0 and 2.
    // _optionListeners and _optionTriggers grow together, and RemoveOptionListeners relies on
    // their equal length.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        PointerClickTrigger* trigger = triggers[i].Get();
        if (!trigger) continue;
        const int idx = static_cast<int>(i);
        _optionListeners.push_back(
            trigger->onPointerClick.AddListener([this, idx] { OnOptionSelected(idx); }));
        _optionTriggers.emplace_back(trigger);
    }
}

// Empty until all options are shown. Options without a trigger are left out, so a position in the
// result is not necessarily an option index.
std::vector<GameObject*> ConversationSystem::WaitingOptions() const {
    std::vector<GameObject*> options;
    for (const Ref<PointerClickTrigger>& trigger : _optionTriggers.Value())
        if (PointerClickTrigger* t = trigger.Get()) options.push_back(&t->gameObject());
    return options;
}

// Has to run before the bubbles are used again: a listener left on a pooled bubble would answer
// clicks on a later line.
void ConversationSystem::RemoveOptionListeners() {
    for (std::size_t i = 0; i < _optionTriggers.size(); ++i)
        if (PointerClickTrigger* trigger = _optionTriggers[i].Get())
            trigger->onPointerClick.RemoveListener(_optionListeners[i]);
    _optionTriggers.clear();
    _optionListeners.clear();
}

void ConversationSystem::OnOptionSelected(int optionIdx) {
    Log::Info("optionIdx: {}", optionIdx);
    // The options are cleared by the first choice, so another click reported afterwards fails this
    // test and is ignored.
    if (optionIdx < 0 || optionIdx >= static_cast<int>(_optionMessages.size())) return;
    // The option is copied and the callback moved out, because the members they come from are
    // cleared before either is used.
    const OptionMessage option = _optionMessages[static_cast<std::size_t>(optionIdx)];
    OptionSelectedAction selected = std::move(static_cast<OptionSelectedAction&>(_optionSelectedAction));
    _optionSelectedAction = {};
    _optionMessages.clear();
    RemoveOptionListeners();
    ClearBubbles();
    if (selected) {
        // The caller hears the choice; the options conversation ends without its finished callback.
        ClearAndFinishConversation();
        selected(optionIdx);
        return;
    }
    // The chosen answer plays as a conversation of its own, cutting the options conversation off (the
    // player's choice ends it even when it could not be interrupted).
    _canInterrupt = true;
    // An answer without a conversation still ends the options conversation: its callbacks hear the
    // interruption, or its dialog is shown.
    if (!option.Conversation) {
        CutOff cut = CutOffRunningConversation();
        RunCutOff(cut);
        return;
    }
    // _isStarted is still true, so StartConversation22 cuts the options conversation off and
    // settles its callbacks. The answer keeps that conversation's type.
    StartConversation(option.Conversation.Get(), _currentConversationType, {}, {}, {}, true, nullptr, {});
}

// ---- Skip, speed, mask ----

void ConversationSystem::SkipButtonClicked() {
    // Ends the conversation at the player's wish, even one that other requests can't interrupt.
    // Its data is copied before the state is cleared.
    if (!_isStarted) return;
    ConversationParams skipped = _playing;
    const int from = _messageIdx;
    const int count = _playingLineCount;
    ClearAndFinishConversation();
    StopEngineRoutines();
    RemoveOptionListeners();
    if (skipped.MessageShowedAction) {
        // The general cut-off report goes first, then one for each line not yet finished, starting
        // with the current one, which may still be typing. Skipping a conversation of 5 lines at
        // index 2 reports -100, 2, 3 and 4, all as interrupted.
        skipped.MessageShowedAction(true, CutOffMessageIdx);
        for (int i = from; i < count; ++i) skipped.MessageShowedAction(true, i);
    }
    if (ShowRequestPopup(skipped.LivePopup(), skipped.ConversationFinishedAction)) return;
    if (!EndingStoryIsRaisingSoIgnoreFinishAction) ReportFinished(skipped.ConversationFinishedAction, true);
}

// A slide already under way is stopped first, so two routines never move the button at once. The
// shown flag is set immediately, not when the slide ends.
void ConversationSystem::ShowSkipBtn() {
    StopRoutine(_skipButtonRoutine);
    _skipButtonShown = true;
    _skipButtonRoutine = StartRoutine(IEShowSkipBtn());
}

// The button jumps to its hidden position without a slide; stopping the routine first keeps a
// running slide from pulling it back into view.
void ConversationSystem::HideSkipBtn() {
    StopRoutine(_skipButtonRoutine);
    _skipButtonRoutine = {};
    _skipButtonShown = false;
    SetSkipButtonY(SkipButtonHiddenY);
}

Routine ConversationSystem::IEShowSkipBtn() {
    SetSkipButtonY(SkipButtonHiddenY);
    for (float s = 0; s < 0.5f; s += Time::DeltaTime()) {
        // Runs from 0 to -18.7 in half a second (-37.4 × 0.5); at 0.25 s the button is at -9.35.
        // The line after the loop sets the exact end, whatever the frame times were.
        SetSkipButtonY(-37.4f * s);
        co_await NextFrame();
    }
    SetSkipButtonY(-18.7f);
}

void ConversationSystem::SetSkipButtonY(float y) {
    if (_skipButtonRT) _skipButtonRT->SetAnchoredPosition({_skipButtonRT->anchoredPosition().x, y});
}

void ConversationSystem::PlusMessageDelay() {
    StepMessageDelay(+1);
}
void ConversationSystem::MinusMessageDelay() {
    StepMessageDelay(-1);
}

// Moves the speed setting one step, +1 towards VeryFast and -1 towards VerySlow, and stops at both
// ends. Without a setting asset nothing happens.
void ConversationSystem::StepMessageDelay(int step) {
    if (!_conversationSystemSetting) return;
    MessageDelayType& status = _conversationSystemSetting->MessageDelayStatus;
    if (status == (step > 0 ? MessageDelayType::VeryFast : MessageDelayType::VerySlow)) return;
    // The settings screen steps, stores and relabels the choice when it is open; otherwise the chat steps
    // the setting and stores it itself.
    if (auto* controller = FindSceneService<IConversationSystemSettingController>()) {
        if (step > 0)
            controller->NextMessageDelayStatus();
        else
            controller->PrevMessageDelayStatus();
    } else {
        // Plain arithmetic on the enum, so its values must be consecutive and ordered from
        // VerySlow to VeryFast. status is a reference, so this changes the setting asset itself.
        status = static_cast<MessageDelayType>(static_cast<int>(status) + step);
        StoreMessageDelay(status);
    }
    RefreshSpeedLabel();
}

void ConversationSystem::RefreshSpeedLabel() {
    const std::string label(MessageDelayLabel(_conversationSystemSetting
                                                  ? _conversationSystemSetting->MessageDelayStatus
                                                  : MessageDelayType::Normal));
    for (UIText* text : {_messageSpeedText.Get(), _messageSpeedTextRTL.Get()})
        if (text) text->text = label;
}

float ConversationSystem::GetMessageDelayMultilpierValue(MessageDelayType) const {
    // In casual mode the pause after a line is halved: a delay of 2 seconds lasts 1.
    return _isCasualMode ? 0.5f : 1.0f;
}

// Leaves the given share of the canvas height outside the mask. With a canvas of 1000, a ratio of
// 0.25 and the mask at y = -50, the height is 750 + 50 = 800.
void ConversationSystem::ActiveOusideLocationMask(float outSideHeightRatio) {
    if (!_rootCanvs_rt || !_rootPanelOutsideMask_rt) return;
    const float canvasHeight = _rootCanvs_rt->rect().height;
    const float y = _rootPanelOutsideMask_rt->anchoredPosition().y;
    _rootPanelOutsideMask_rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                        canvasHeight * (1 - outSideHeightRatio) - y);
}

// Goes back to the configured height in _rootPanelMaskfirstHeight, not to whatever height the mask
// had before.
void ConversationSystem::DeactiveOusideLocationMask() {
    if (_rootPanelOutsideMask_rt)
        _rootPanelOutsideMask_rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                            _rootPanelMaskfirstHeight);
}

// ---- Texts and transcript ----

std::string ConversationSystem::GetTextByKey(const std::string& messageKey, bool deleteFirstCharIfNeeded,
                                             const ConversationArgs& args) const {
    // Finds a line's text and fills in its arguments. Without localization the result is empty,
    // which the bubble routine treats as a line with nothing to show.
    auto* localization = LocalizationSystem::GetInstance();
    if (!localization) return {};
    const bool general = StartsWith(messageKey, GeneralChatPrefix);
    std::string text;
    if (general) {
        text = localization->GetTextByKey(MainStoryName::Common, messageKey);
    } else {
        text = localization->GetTextByKey(_isCasualMode ? MainStoryName::Casual : _mainStoryName, messageKey);
        // Lines of the stories that mark their speakers begin with the mark.
        const bool marked = _isCasualMode || (_mainStoryName != MainStoryName::Ristova &&
                                              _mainStoryName != MainStoryName::StraitofKelvora);
        // Removes exactly one byte, enough because the marks '_' and '#' are single bytes in
        // UTF-8. It happens before the arguments are filled in, so inserted text isn't touched.
        if (deleteFirstCharIfNeeded && !text.empty() && marked) text.erase(0, 1);
    }
    ReplaceTextArgs(text, args);
    return text;
}

// Returns 1 for the entrant and 0 for the inspector. General chats and the stories listed here
// name the speaker in the key; elsewhere the text's first character decides, so the text must be
// passed with its mark still on.
int ConversationSystem::GetMessageOwner(const std::string& key, const std::string& text) const {
    const bool byKey = StartsWith(key, GeneralChatPrefix) ||
                       (!_isCasualMode && (_mainStoryName == MainStoryName::Common ||
                                           _mainStoryName == MainStoryName::Ristova ||
                                           _mainStoryName == MainStoryName::StraitofKelvora));
    if (byKey) return KeyNamesEntrant(key) ? 1 : 0;
    if (!text.empty() && text.front() == '_') return 1;
    if (!text.empty() && text.front() == '#') return 0;
    // Text without a mark, or empty text, is reported and then shown as the inspector's, so the
    // conversation goes on.
    ReportError("text key of : " + key + " does not start with '_' or '#'");
    return 0;
}

// Each line starts with its own line break. The inspector's lines are set in blue and the
// entrant's keep the default colour.
void ConversationSystem::AppendToTranscript(const std::string& text, int owner) {
    InterfaceTranscriptText += owner == 1 ? "\n" + text : "\n<color=blue>" + text + "</color>";
    if (_transcriptText) _transcriptText->text = InterfaceTranscriptText;
    FitTranscript();
}

void ConversationSystem::FitTranscript() {
    if (!_transcriptContentRT || !_transcriptRT) return;
    // The content is as tall as its text (and at least the frame), and the frame shows the newest line.
    constexpr float kTextMargin = 16;
    const float frame = _transcriptRT->rect().height;
    const float text = _transcriptText ? _transcriptText->preferredHeight() + kTextMargin : 0;
    // With a frame of 300, a text of 480 gives 496 with the margin, while a text of 100 still
    // fills the frame at 300. The height is set before scrolling because the normalized position
    // is relative to it; 0 is the bottom.
    _transcriptContentRT->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::max(frame, text));
    if (auto* scroll = _transcriptRT->gameObject().GetComponent<ScrollRect>())
        scroll->SetVerticalNormalizedPosition(0);
}

// Empties the stored transcript as well as the label; otherwise the next appended line would bring
// the old text back.
void ConversationSystem::ClearTranscript() {
    InterfaceTranscriptText.clear();
    if (_transcriptText) _transcriptText->text.clear();
    FitTranscript();
}

}  // namespace vk
