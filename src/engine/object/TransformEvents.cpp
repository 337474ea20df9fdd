/*
 * Keeps one shared list of function pointers and calls them in the order they were added.
 */
#include "engine/object/TransformEvents.h"

#include <vector>

namespace vk {

namespace {
// Made on first use, so listeners can register during static initialisation.
std::vector<TransformEvents::Listener>& Listeners() {
    static std::vector<TransformEvents::Listener> listeners;
    return listeners;
}
}  // namespace

void TransformEvents::AddParentChangedListener(Listener listener) {
    Listeners().push_back(listener);
}

void TransformEvents::ParentChanged(Transform& transform) {
    for (Listener listener : Listeners()) listener(transform);
}

}  // namespace vk
