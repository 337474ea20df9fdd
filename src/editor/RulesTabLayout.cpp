/*
 * Fits scroll content to a tab by rebuilding the layout first and reading the measured height two
 * frames later, when the new sizes are in place.
 */
#include "editor/RulesTabLayout.h"

#include "engine/ui/LayoutRebuilder.h"

namespace vk::RulesTabLayout {

void Rebuild(GameObject* root) {
    if (!root) return;
    RectTransform& rect = EnsureRectTransform(*root);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void FitContent(RectTransform* content, GameObject* measured, float extra) {
    if (!content || !measured) return;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       EnsureRectTransform(*measured).rect().height + extra);
}

Routine IEFitContent(Ref<RectTransform> content, Ref<GameObject> root, Ref<GameObject> measured,
                     float extra) {
    co_await WaitEndOfFrame();
    // Each reference is resolved only after its wait, so an object destroyed meanwhile skips its
    // step.
    Rebuild(root.Get());
    co_await WaitFrames(2);
    FitContent(content.Get(), measured.Get(), extra);
}

}  // namespace vk::RulesTabLayout
