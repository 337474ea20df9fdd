#pragma once
// Keeps the booth's stamp, weapon and discrepancy-panel background together for the scene; it does nothing
// itself.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class KeyboardManager : public Component {
public:
    Ref<GameObject> stamp;
    Ref<GameObject> weapon;
    Ref<GameObject> BGDiscrepancyPanel;
};

}  // namespace vk
