#pragma once
// The settings panel's back behaviour: it tells the back key it is in front, and its back hides it.

#include "contracts/IBackOperation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SettingPanel : public Component, public IBackOperation {
    VK_REFLECTABLE;

public:
    SectionState BackKeyState() const override { return SectionState::Setting; }
    void BackBtnClicked() override;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _viewRoot;
};

}  // namespace vk
