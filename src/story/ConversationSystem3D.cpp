#include "story/ConversationSystem3D.h"

#include "contracts/ConversationMessageList.h"
#include "core/LocalizationSystem.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(ConversationSystem3D, Component, _accusedBubble, _accusedText, _inspectorBubble, _inspectorText,
        _secondsPerLetter);

namespace {

bool SpokenByInspector(const Message& m) {
    if (m.UseMessageTextDirectly) return m.DirectOwner == 0;
    const std::size_t slash = m.MessageKey.rfind('/');
    const std::string last = slash == std::string::npos ? m.MessageKey : m.MessageKey.substr(slash + 1);
    return last.rfind("inspector", 0) == 0;
}

std::string LineText(const Message& m, const ConversationArgs& args) {
    std::string text;
    if (m.UseMessageTextDirectly)
        text = m.DirectMessageText;
    else if (auto* texts = LocalizationSystem::GetInstance())
        text = texts->GetTextByKey(MainStoryName::Casual, m.MessageKey);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// Byte lengths of the first 1, 2, ... code points of a UTF-8 text.
std::vector<std::size_t> CodePointEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            ends.push_back(i + 1);
    return ends;
}

}  // namespace

void ConversationSystem3D::OnEnable() {
    HideBubbles();
}

void ConversationSystem3D::StartConversation(ConversationMessageList* conversation, ConversationType,
                                             ConversationFinishedAction conversationFinishedAction,
                                             MessageShowedAction messageShowedAction, OptionSelectedAction,
                                             bool canInterrupt, ConversationArgs args) {
    if (_isStarted && !_canInterrupt) return;
    if (_isStarted) {
        StopAllRoutines();
        HideBubbles();
        Finish(true);
    }
    _finished = conversationFinishedAction ? std::move(conversationFinishedAction) : [](bool) {};
    _messageShowed = messageShowedAction ? std::move(messageShowedAction) : [](bool, int) {};
    _canInterrupt = canInterrupt;
    _isStarted = true;
    StartRoutine(IEPlay(conversation, std::move(args)));
}

void ConversationSystem3D::StopConversation() {
    StopAllRoutines();
    HideBubbles();
    _isStarted = false;
    _canInterrupt = true;
    _finished = nullptr;
    _messageShowed = nullptr;
}

std::string ConversationSystem3D::ShownText(bool inspector) const {
    const Ref<GameObject>& bubble = inspector ? _inspectorBubble : _accusedBubble;
    const Ref<WorldTextRenderer>& text = inspector ? _inspectorText : _accusedText;
    if (!bubble || !bubble->activeSelf() || !text) return {};
    return text->text();
}

void ConversationSystem3D::HideBubbles() {
    for (const Ref<GameObject>& b : {_accusedBubble, _inspectorBubble})
        if (b) b->SetActive(false);
}

void ConversationSystem3D::Finish(bool interrupted) {
    _isStarted = false;
    _canInterrupt = true;
    MessageShowedAction shown = std::move(static_cast<MessageShowedAction&>(_messageShowed));
    ConversationFinishedAction finished = std::move(static_cast<ConversationFinishedAction&>(_finished));
    _messageShowed = nullptr;
    _finished = nullptr;
    if (interrupted && shown) shown(true, -100);
    if (finished) finished(interrupted);
}

Routine ConversationSystem3D::IEPlay(ConversationMessageList* conversation, ConversationArgs args) {
    Ref<ConversationMessageList> list = conversation;
    if (const MessageShowedAction& shown = _messageShowed) shown(false, -1);
    if (list) {
        co_await WaitSeconds(list->InitialDelay);
        for (std::size_t i = 0; list && i < list->List.size(); ++i) {
            const Message& message = list->List[i];
            const bool inspector = SpokenByInspector(message);
            HideBubbles();
            Ref<GameObject> bubble = inspector ? _inspectorBubble : _accusedBubble;
            Ref<WorldTextRenderer> label = inspector ? _inspectorText : _accusedText;
            const std::string text = LineText(message, args);
            const float delay = message.Delay;
            if (bubble) bubble->SetActive(true);
            for (std::size_t end : CodePointEnds(text)) {
                if (label) label->SetText(text.substr(0, end));
                co_await WaitSeconds(_secondsPerLetter);
            }
            if (label) label->SetText(text);
            if (const MessageShowedAction& shown = _messageShowed) shown(false, static_cast<int>(i));
            co_await WaitSeconds(delay);
        }
    }
    HideBubbles();
    Finish(false);
}

}  // namespace vk
