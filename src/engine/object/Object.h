#pragma once
// Base of everything with an identity: scene objects, components and data assets. Every object holds a slot
// in one process-wide table; handles to it go stale the moment it is destroyed, so Ref<T> never dangles.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint64_t id = 0;  // unique for the process; 0 means "none"
    bool Alive() const;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

namespace detail {
// The process-wide table: slot i holds the id and the object living there (id 0: free). It is made before
// any static initialiser runs and never taken down, so objects made or released by static initialisers and
// destructors always find it.
struct ObjectSlot {
    std::uint64_t id = 0;
    Object* object = nullptr;
};
struct ObjectTable {
    std::vector<ObjectSlot> slots;
    std::vector<std::uint32_t> free;
    std::uint64_t nextId = 1;
};
union LastingObjectTable {
    ObjectTable table;
    constexpr LastingObjectTable() : table() {}
    ~LastingObjectTable() {}
};
extern constinit LastingObjectTable g_objects;
}  // namespace detail

// Read on every Ref access, so it stays inline.
inline bool ObjectHandle::Alive() const {
    const auto& slots = detail::g_objects.table.slots;
    return id != 0 && slot < slots.size() && slots[slot].id == id;
}

class Object {
public:
    virtual ~Object();
    // Objects and components live in the engine's object storage (see ObjectStorage.h); the destructor is
    // virtual, so a delete always passes the size of the object's own class.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t GetInstanceID() const { return _handle.id; }
    ObjectHandle Handle() const { return _handle; }

    // True once Destroy was asked for (the object lives until the end of the frame).
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Deferred to the end of the frame; asking twice does nothing more.
    static void Destroy(Object* obj);
    // At once: for scene unload, shutdown and tests.
    static void DestroyImmediate(Object* obj);

    // The name used in log lines (a scene object's path, a component's object and type).
    virtual std::string DebugName() const { return _name; }
    // The id data names this object by ({"$ref": id}: an asset's path, a sprite's sheet and name); empty for
    // objects that live in a scene.
    virtual std::string ReferenceId() const { return {}; }

protected:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new identity, same name.
    Object(const Object& other);

    // Kind-specific destruction; `immediate` false means "at the end of the frame".
    virtual void DestroyObject(bool immediate) = 0;
    void MarkDestroyRequested() { _destroyRequested = true; }

private:
    ObjectHandle _handle;
    std::string _name;
    bool _destroyRequested = false;
};

// Resolves a handle to its object, or null when it has gone.
inline Object* ResolveHandle(ObjectHandle h) {
    return h.Alive() ? detail::g_objects.table.slots[h.slot].object : nullptr;
}

}  // namespace vk
