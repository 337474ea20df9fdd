#pragma once
// Destroys its own object when it is disabled (the object switched off, or about to be destroyed).

#include "engine/object/Component.h"

namespace vk {

class DestroyableOnDisable : public Component {
protected:
    void OnDisable() override;
};

}  // namespace vk
