#pragma once
// Lays the customs-duty sheet on the desk when a sea-border booth day opens (both forms, like the regulation
// letter) and takes it away when the booth closes; in every other mode the sheet stays off the desk.

#include "core/GameEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Transform;

class DutySheetController : public Component {
    VK_REFLECTABLE;

public:
    DutySheetController() = default;
    DutySheetController(const DutySheetController&) = default;

    bool IsOnDesk() const { return _onDesk; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseItemsChanged(ItemChangeType change);

    Ref<GameObject> _smallDutySheet;  // the counter form
    Ref<GameObject> _dutySheet;       // the desk form, with the DutyRefSheet
    Ref<Transform> _invisiblePoint;
    Ref<ItemsChangedGameEvent> _itemsChangedEvent;

    RunTime<bool> _onDesk;
};

}  // namespace vk
