#pragma once
// One side's depth order of the desk (counter or desk): a fixed run of slots from slot 0, the last touched
// form on top. Free slots hold the marker object, so a drag never builds a list. Each slot's form gets the
// depth start + gap x slot; the designer picks start and gap so that a higher slot draws above a lower one.

#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

class DepthStack {
public:
    static constexpr int kSlots = 50;

    // Every slot takes the marker: the stack is empty.
    void Fill(GameObject* marker);
    // Into the first free slot; false when the stack is full (the form then keeps its depth).
    bool Push(GameObject* form);
    // The first slot holding the form goes; the later ones move one down. False when it is not there.
    bool Remove(const GameObject* form);
    // Every slot holding the form goes.
    bool RemoveAll(const GameObject* form);
    // Writes the depths of the slots, keeping x and y; `skip` keeps its own.
    void Apply(float startZ, float gap, const GameObject* skip = nullptr) const;
    // Slots 0.. from the array (nulls and the rest of the stack empty), for forms that lie there from the
    // start.
    template <typename Range>
    void Assign(const Range& forms) {
        Fill(_marker.Get());
        int i = 0;
        for (GameObject* form : forms)
            if (form && i < kSlots) _slots[static_cast<size_t>(i++)] = form;
    }

    int Count() const;
    int IndexOf(const GameObject* form) const;
    // The form in slot i, or null for a free slot.
    GameObject* At(int i) const;
    bool Contains(const GameObject* form) const { return IndexOf(form) >= 0; }
    // "ctr: n" and one line per occupied slot.
    std::string Describe() const;

private:
    bool IsFree(int i) const;
    // A form destroyed without leaving the stack frees its slot here, before a push looks for room.
    void DropDestroyed();
    void RemoveAt(int index);

    std::array<Ref<GameObject>, kSlots> _slots;
    Ref<GameObject> _marker;
};

}  // namespace vk
