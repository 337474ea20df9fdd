#pragma once
// Development scene tool: at its start it raises its verdict channel with false and then with true; its
// handler, wired to the same channel in the scene, logs what it heard.

#include "core/GameEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Test_documentApproved : public Component {
    VK_REFLECTABLE;

public:
    void OnDocumentApproved(GameObject* sender, bool approved);

protected:
    void Start() override;

private:
    Ref<BoolGameEvent> _documentApprovedEvent;
};

}  // namespace vk
