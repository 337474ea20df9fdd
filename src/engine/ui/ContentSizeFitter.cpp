/*
 * Measures the layout elements through LayoutUtility and writes the result to its own rect, one
 * axis per call, so each axis can follow a different mode. While enabled it is registered with
 * LayoutChangeTracker, and its hash stands for the settings that Fit depends on.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/base/FieldHasher.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace vk {

VK_TYPE(ContentSizeFitter, Component, horizontalFit, verticalFit);
VK_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before the rect is touched, so a size set by hand or by a
    // parent stays.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = EnsureRectTransform(gameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 size);
}

std::uint64_t ContentSizeFitter::LayoutInputsHash() const {
    // Both fields that choose a mode in Fit go into the hash; a new setting that affects the fit
    // belongs here too.
    return FieldHasher().Add(horizontalFit).Add(verticalFit).value();
}

void ContentSizeFitter::OnEnable() {
    LayoutChangeTracker::Watch(*this, *this);
}

void ContentSizeFitter::OnDisable() {
    LayoutChangeTracker::Unwatch(*this);
}

}  // namespace vk
