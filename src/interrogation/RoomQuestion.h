#pragma once
// What a question the player can put to the accused shares, whether it is a line on a dossier page or an
// object on the desk: the conversation it plays (fixed, or drawn anew each time it is shown), the red line
// struck through its text once asked, and the play itself: the camera rises to the accused, the conversation
// runs in the room's chat engine, and the down button comes back when it ends before the time is over.

#include <functional>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class WorldTextRenderer;

class RoomQuestion : public Component {
    VK_REFLECTABLE;

public:
    RoomQuestion() = default;
    RoomQuestion(const RoomQuestion&) = default;

    bool HasRandomFirstConversation() const { return _hasRandomFirstConversation; }
    const std::vector<Ref<ConversationMessageList>>& FirstConversationList() const {
        return _firstConversationList;
    }
    ConversationMessageList* FirstConversation() const { return _firstConversation.Get(); }
    ConversationMessageList* CurrentConversation() const { return _currentConversation.Get(); }
    // Fits the red line under the question's text: as wide as the text, centred on its middle character.
    void FitRedLine();

    bool QuestionUsedBefor = false;

    bool _hasRandomFirstConversation = false;
    std::vector<Ref<ConversationMessageList>> _firstConversationList;
    Ref<ConversationMessageList> _firstConversation;
    bool _fitRedLineManually = false;
    Ref<GameObject> _redLine;

    // The camera looks at the desk and the clipboard is down: only then do the desk's questions react.
    static bool DeskInView();
    static bool TimeIsOver();

protected:
    void OnEnable() override;
    // Raises the camera, then calls `onCameraUp` (the caller plays its conversation there).
    void RaiseCamera(std::function<void()> onCameraUp);
    // Plays the chosen conversation as a question; `onEnd` runs after the down button is back.
    void PlayQuestion(std::function<void()> onEnd);
    void StrikeThrough();
    // The text that the red line covers: this object's own, else the first among its children.
    virtual WorldTextRenderer* QuestionText() const;

private:
    Ref<ConversationMessageList> _currentConversation;
    bool _redLineDisabledAtFirst = false;
};

}  // namespace vk
