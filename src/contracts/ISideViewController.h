#pragma once
// The booth's side window, as the entrant's visit reaches it: it walks the entrant's side figure in and out
// beside the booth window. The desk's SideViewController implements it (found in the scene or wired in data).

namespace vk {

class GameObject;
class IConversationController;

class ISideViewController {
public:
    virtual ~ISideViewController() = default;

    // Binds the window to the entrant for his visit (his controller, look and head height).
    virtual void Initialize(float targetTopHeadPosY, GameObject* entrantObj) = 0;
    // Starts the walk-in; when the figure has turned to the booth it calls the controller's
    // OnEntrantEntering.
    virtual void OnEntrantEntering() = 0;
    // Darkens the window over 0.65 s; returns at once.
    virtual void ShowBlackDarkness() = 0;
    // Walks the figure out to the given side; at the end it calls the controller's OnExited. The final
    // conversation component (or null) plays the entrant's last remark on the way.
    virtual void ShowSideViewForExit(bool exitFromLeftSide,
                                     IConversationController* finalConversationController,
                                     int verificationType) = 0;
};

}  // namespace vk
