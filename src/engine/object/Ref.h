/*
 * Pairs a raw pointer with the target's handle: the pointer gives typed access, and the handle's
 * id decides whether it may still be used. Copies made while a CloneRemap is active add a fixup
 * holding their own address; ApplyFixups later looks up each one's target in the map from
 * originals to clones and resets the ref.
 */
#pragma once
// Ref<T>: the reference a component keeps to another object. It reads as empty once its target is destroyed.
// While a hierarchy is being cloned, copied refs are recorded so they can be pointed at the clones
// afterwards.

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace vk {

namespace detail {
struct CloneRemap {
    std::unordered_map<const Object*, Object*> map;
    struct Fixup {
        void* ref;
        void (*apply)(void* ref, const CloneRemap& remap);
    };
    std::vector<Fixup> fixups;
    static CloneRemap*& Active();
    void ApplyFixups();
};
}  // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    // Copies the stored handle instead of asking the target for it, since the target may already
    // be destroyed.
    Ref(const Ref& o) : _ptr(o._ptr), _handle(o._handle) { RecordForClone(); }
    Ref& operator=(const Ref& o) {
        _ptr = o._ptr;
        _handle = o._handle;
        RecordForClone();
        return *this;
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.Get());
    }

    void Reset(T* p = nullptr) {
        _ptr = p;
        _handle = {};
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _handle = static_cast<const Object*>(p)->Handle();
        } else {
            // A target that is no Object leaves the handle empty, so Get() returns null.
            if (auto* o = dynamic_cast<const Object*>(p)) _handle = o->Handle();
        }
    }

    // A reused slot gets a new id, so a handle with id 7 fails once its slot holds id 9.
    T* Get() const { return _handle.Alive() ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    ObjectHandle Handle() const { return _handle; }

private:
    void RecordForClone() {
        // The fixup keeps this address, so the ref must stay in place until ApplyFixups has run.
        if (auto* remap = detail::CloneRemap::Active(); remap && _ptr)
            remap->fixups.push_back({this, &ApplyRemap});
    }
    static void ApplyRemap(void* self, const detail::CloneRemap& remap) {
        auto* ref = static_cast<Ref*>(self);
        const Object* target = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            target = ref->_ptr;
        else
            target = dynamic_cast<const Object*>(ref->_ptr);
        auto it = remap.map.find(target);
        // A target with no entry in the map has no clone, so the ref keeps pointing at the
        // original.
        if (it == remap.map.end()) return;
        if constexpr (std::is_base_of_v<Object, T>)
            ref->Reset(static_cast<T*>(it->second));
        else
            ref->Reset(dynamic_cast<T*>(it->second));
    }

    T* _ptr = nullptr;
    ObjectHandle _handle;
};

}  // namespace vk
