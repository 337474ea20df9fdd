#pragma once
// The terrorist attacks of the story days: an operation per day index, or the default one. The operations
// themselves (a terrorist walking up and throwing a bomb) come with the terrorist figures; an operation calls
// its callback when the attack has struck.

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BaseTerroristOperation : public Component {
    VK_REFLECTABLE;

public:
    int OperationDayNumber() const { return _operationDayNumber; }
    virtual void StartTerroristOperation(std::function<void()> terroristAttackedCallback) = 0;

private:
    int _operationDayNumber = 0;
};

class TerroristOperationController : public Component {
    VK_REFLECTABLE;

public:
    TerroristOperationController() = default;
    TerroristOperationController(const TerroristOperationController&) = default;

    // The first operation of that day index, else the default one (may be null).
    BaseTerroristOperation* FindTerroristOperation(int dayNumber) const;

private:
    std::vector<Ref<BaseTerroristOperation>> _terroristOperations;
    Ref<BaseTerroristOperation> _defaultTerroristOperation;
};

}  // namespace vk
