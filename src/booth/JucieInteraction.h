#pragma once
// The entrant who waits until a named item leaves the desk (the juice drunk, say): then his first
// conversation plays, and its end lets the visit go on. An items-changed listener on his template calls
// OnItemChanged; he reacts only while his interaction runs, and only once.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "core/ItemChangedData.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class JucieInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    JucieInteraction() = default;
    JucieInteraction(const JucieInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    void OnItemChanged(GameObject* sender, std::vector<ItemChangedData> changes);

    bool IsWaiting() const { return _waiting; }

private:
    std::string _itemName;

    RunTime<bool> _waiting;
    RunTime<bool> _finished;
};

}  // namespace vk
