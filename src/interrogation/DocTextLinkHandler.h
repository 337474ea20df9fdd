#pragma once
// Links in a dossier text: each link region of the text plays a conversation of its own when the pointer is
// released on it (the camera rises to the accused first and the down button comes back on arrival). On
// desktops the hand shows over a link. Like the dossier's question lines, links answer only at the desk with
// the clipboard closed, the game running and time left. Entry i of the list is the conversation of the text's
// link i.

#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class WorldTextRenderer;

class DocTextLinkHandler : public Component {
    VK_REFLECTABLE;

public:
    DocTextLinkHandler() = default;
    DocTextLinkHandler(const DocTextLinkHandler&) = default;

    void InitConversations(std::vector<Ref<ConversationMessageList>> list) {
        _conversationList = std::move(list);
    }
    void CameraUpAnimEnd();
    // The world box of the first line of link `linkIndex`; an empty box at the origin when it shows nothing.
    Bounds GetLinkBounds(int linkIndex) const;
    // The link under the pointer, or -1.
    int LinkUnderPointer() const;
    int LinkIndexTouched() const { return _linkIndexTouched; }
    // Links answer only with the desk in view, the clipboard closed, the game running and time left.
    static bool Answers();

    std::string _handCursorTexture;
    std::vector<Ref<ConversationMessageList>> _conversationList;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    RunTime<Ref<WorldTextRenderer>> _text;
    RunTime<int, -1> _linkIndexTouched;
    RunTime<Vector3> _prevMousePosition;
    RunTime<bool> _handShown;
};

}  // namespace vk
