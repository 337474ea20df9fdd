/*
 * Keeps forms packed from slot 0 upwards and turns slot numbers into depths. Push appends, the
 * removals close the gap they leave, and Apply writes the result to the transforms, so a change of
 * order is not visible until Apply runs. Searches for a free slot rely on the packing: the first
 * free slot marks the end of the stack.
 */
#include "desk/DepthStack.h"

#include <fmt/format.h>

#include "engine/object/Transform.h"

namespace vk {

void DepthStack::Fill(GameObject* marker) {
    _marker = marker;
    for (auto& slot : _slots) slot = marker;
}

// Free means holding the marker, not holding null: the slot of a destroyed form still counts as
// occupied until DropDestroyed removes it.
bool DepthStack::IsFree(int i) const {
    const auto& slot = _slots[static_cast<size_t>(i)];
    return slot.Get() == _marker.Get();
}

void DepthStack::DropDestroyed() {
    for (int i = 0; i < kSlots && !IsFree(i);)
        if (!_slots[static_cast<size_t>(i)])
            RemoveAt(i);
        else
            ++i;
}

// The form is not searched for first: one that is already in the stack takes a second slot unless
// it was removed before.
bool DepthStack::Push(GameObject* form) {
    if (!form) return false;
    DropDestroyed();
    for (int i = 0; i < kSlots; ++i)
        if (IsFree(i)) {
            _slots[static_cast<size_t>(i)] = form;
            return true;
        }
    return false;
}

// Removing slot 0 from A, B, C copies B and C down and frees slot 2.
void DepthStack::RemoveAt(int index) {
    int i = index;
    for (; i + 1 < kSlots && !IsFree(i + 1); ++i)
        _slots[static_cast<size_t>(i)] = _slots[static_cast<size_t>(i + 1)];
    // The last occupied slot is freed, also when the stack was full, so no form is left in two slots.
    _slots[static_cast<size_t>(i)] = _marker;
}

bool DepthStack::Remove(const GameObject* form) {
    int index = IndexOf(form);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

bool DepthStack::RemoveAll(const GameObject* form) {
    bool any = false;
    while (Remove(form)) any = true;
    return any;
}

void DepthStack::Apply(float startZ, float gap, const GameObject* skip) const {
    for (int i = 0; i < kSlots; ++i) {
        if (IsFree(i)) continue;
        GameObject* form = _slots[static_cast<size_t>(i)].Get();
        if (!form || form == skip) continue;
        Transform& t = form->transform();
        Vector3 p = t.position();
        // A start of 10 and a gap of -0.5 put slot 3 at 8.5. A skipped form still uses up its
        // slot, so the others keep their depths.
        t.SetPosition({p.x, p.y, startZ + gap * static_cast<float>(i)});
    }
}

int DepthStack::Count() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        if (!IsFree(i)) ++n;
    return n;
}

int DepthStack::IndexOf(const GameObject* form) const {
    // The marker fills the free slots, so without this test a search for it would report a free
    // slot as a form.
    if (!form || form == _marker.Get()) return -1;
    for (int i = 0; i < kSlots; ++i)
        if (_slots[static_cast<size_t>(i)].Get() == form) return i;
    return -1;
}

GameObject* DepthStack::At(int i) const {
    if (i < 0 || i >= kSlots || IsFree(i)) return nullptr;
    return _slots[static_cast<size_t>(i)].Get();
}

std::string DepthStack::Describe() const {
    std::string out = fmt::format("ctr: {}", Count());
    for (int i = 0; i < kSlots; ++i)
        if (GameObject* form = At(i)) out += fmt::format("\n{}: {}", i, form->name());
    return out;
}

}  // namespace vk
