#include "engine/object/Object.h"

#include <new>
#include <vector>

#include "engine/object/ObjectStorage.h"

namespace vk {

constinit detail::LastingObjectTable detail::g_objects;

namespace {
detail::ObjectTable& Reg() {
    auto& r = detail::g_objects.table;
    if (r.slots.empty()) r.slots.emplace_back();  // slot 0 is never used
    return r;
}
ObjectHandle Allocate(Object* obj) {
    auto& r = Reg();
    std::uint32_t slot;
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[slot] = {r.nextId++, obj};
    return {slot, r.slots[slot].id};
}
}  // namespace

// Sanitizer builds give each object its own block from the general allocator, so a use after free or a
// leaked object is still reported against the object itself.
void* Object::operator new(std::size_t size) {
    return ObjectStorage::AllocateShared(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    ObjectStorage::ReleaseShared(block, size);
}

Object::Object() : _handle(Allocate(this)) {}
Object::Object(std::string name) : _handle(Allocate(this)), _name(std::move(name)) {}
Object::Object(const Object& other) : _handle(Allocate(this)), _name(other._name) {}

Object::~Object() {
    auto& r = Reg();
    r.slots[_handle.slot] = {};
    r.free.push_back(_handle.slot);
}

void Object::Destroy(Object* obj) {
    if (!obj || obj->_destroyRequested) return;
    obj->DestroyObject(false);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    obj->DestroyObject(true);
}

}  // namespace vk
