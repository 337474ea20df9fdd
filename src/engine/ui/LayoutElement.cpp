/*
 * Hashes the hand-set sizes of a layout element and has the change tracker watch them from enable
 * to disable, so writing a plain field is enough to be noticed.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/base/FieldHasher.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutChangeTracker.h"

namespace vk {

VK_TYPE(LayoutElement, Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
        flexibleWidth, flexibleHeight);

std::uint64_t LayoutElement::LayoutInputsHash() const {
    FieldHasher h;
    // A new layout field must be added here too, or editing it leaves the hash as it was.
    h.Add(ignoreLayout).Add(minWidth).Add(minHeight).Add(preferredWidth).Add(preferredHeight);
    h.Add(flexibleWidth).Add(flexibleHeight);
    return h.value();
}

void LayoutElement::OnEnable() {
    LayoutChangeTracker::Watch(*this, *this);
}

void LayoutElement::OnDisable() {
    LayoutChangeTracker::Unwatch(*this);
}

}  // namespace vk
