/*
 * Sends both verdicts through the channel and logs those that come back to its handler.
 */
#include "shell/testtools/Test_documentApproved.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Test_documentApproved, Component, _documentApprovedEvent);
// Registered by name so that the scene can wire the channel to the handler.
VK_METHODS(Test_documentApproved, OnDocumentApproved);

void Test_documentApproved::Start() {
    BoolGameEvent* channel = _documentApprovedEvent.Get();
    if (!channel) {
        Log::Error("Test_documentApproved on '{}' has no channel to raise", gameObject().name());
        return;
    }
    // The handler is not called from here: without that wiring it logs nothing.
    channel->Raise(&gameObject(), false);
    channel->Raise(&gameObject(), true);
}

void Test_documentApproved::OnDocumentApproved(GameObject* /*sender*/, bool approved) {
    Log::Info("{}", approved ? "The documents were approved" : "The documents were rejected");
}

}  // namespace vk
