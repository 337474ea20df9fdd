/*
 * Keeps injected events in one shared queue, in order of arrival, until they are moved out or an
 * engine reset hook clears them.
 */
#include "engine/input/InputInjector.h"

#include "engine/Engine.h"

namespace vk {

namespace {
std::vector<InputEvent>& Queue() {
    static std::vector<InputEvent> queue;
    return queue;
}
const bool kResetHook = (Engine::AddResetHook([] { Queue().clear(); }), true);
}  // namespace

void InputInjector::Inject(InputEvent event) {
    Queue().push_back(std::move(event));
}

void InputInjector::TakeAll(std::vector<InputEvent>& out) {
    auto& queue = Queue();
    out.insert(out.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    // Moved-from events are still in the queue here; without this they would be taken again.
    queue.clear();
}

bool InputInjector::Pending() {
    return !Queue().empty();
}

}  // namespace vk
