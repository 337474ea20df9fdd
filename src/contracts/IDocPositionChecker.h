#pragma once
// What the booth day asks of the desk's lost-paper checker (desk/DocPositionChecker implements it): forget
// the papers of the entrant who has left.

#include "core/SceneService.h"

namespace vk {

class IDocPositionChecker {
public:
    virtual ~IDocPositionChecker() = default;
    virtual void ClearDocs() = 0;
};

}  // namespace vk
