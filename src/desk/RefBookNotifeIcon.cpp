/*
 * On enabling, shows the icon for the current reading direction and moves it to that side's x,
 * keeping y and z; a language changed later shows at the next enabling.
 */
#include "desk/RefBookNotifeIcon.h"

#include "desk/DocumentViewParts.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(RefBookNotifeIcon, Component, _rtlIcon, _ltrIcon, _localRtlPadX, _localLtrPadX);

void RefBookNotifeIcon::OnEnable() {
    const bool rtl = paper::IsRtl();
    if (_rtlIcon) _rtlIcon->SetActive(rtl);
    if (_ltrIcon) _ltrIcon->SetActive(!rtl);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({rtl ? _localRtlPadX : _localLtrPadX, p.y, p.z});
}

}  // namespace vk
