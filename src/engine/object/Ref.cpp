/*
 * Keeps the one active clone remap, null until set, and applies its fixups once each.
 */
#include "engine/object/Ref.h"

namespace vk::detail {

CloneRemap*& CloneRemap::Active() {
    static CloneRemap* active = nullptr;
    return active;
}

void CloneRemap::ApplyFixups() {
    for (auto& f : fixups) f.apply(f.ref, *this);
    fixups.clear();
}

}  // namespace vk::detail
