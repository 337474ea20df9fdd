#include "engine/object/Object.h"

#include <vector>

namespace vk {
namespace {
struct Slot {
    std::uint64_t id = 0;
    Object* object = nullptr;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<std::uint32_t> free;
    std::uint64_t nextId = 1;
};
Registry& Reg() {
    static Registry r;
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

bool ObjectHandle::Alive() const {
    auto& r = Reg();
    return id != 0 && slot < r.slots.size() && r.slots[slot].id == id;
}

Object* ResolveHandle(ObjectHandle h) {
    auto& r = Reg();
    if (h.id == 0 || h.slot >= r.slots.size() || r.slots[h.slot].id != h.id) return nullptr;
    return r.slots[h.slot].object;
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
