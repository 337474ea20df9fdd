#include "engine/object/ObjectStorage.h"

#include <cstdint>
#include <new>

namespace vk {

namespace {
union LastingStorage {
    ObjectStorage storage;
    constexpr LastingStorage() : storage() {}
    ~LastingStorage() {}
};
constinit LastingStorage g_storage;

// Slabs start on a cache line, so a block whose size is a multiple of a line spans no more lines than it
// must: a teardown reads every object once, and each line it touches is a miss in a big scene.
constexpr std::size_t kSlabAlign = 64;
}  // namespace

ObjectStorage& ObjectStorage::Shared() {
    return g_storage.storage;
}

void* ObjectStorage::AllocateShared(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(size);
#else
    return Shared().Allocate(size);
#endif
}

void ObjectStorage::ReleaseShared(void* block, std::size_t size) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(block, size);
#else
    Shared().Release(block, size);
#endif
}

void* ObjectStorage::Allocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size == 0 ? 1 : size);
    SizeClass& c = _classes[index];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    const std::size_t blockBytes = (index + 1) * kGrain;
    if (static_cast<std::size_t>(c.end - c.next) < blockBytes) {
        // Taken a line larger than it is used, starting on the first line boundary inside it.
        _slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabBytes + kSlabAlign));
        const auto at = reinterpret_cast<std::uintptr_t>(_slabs.back().get());
        c.next = _slabs.back().get() + ((kSlabAlign - at % kSlabAlign) % kSlabAlign);
        c.end = c.next + kSlabBytes;
    }
    void* block = c.next;
    c.next += blockBytes;
    return block;
}

void ObjectStorage::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = _classes[ClassOf(size == 0 ? 1 : size)];
    c.free = std::construct_at(static_cast<FreeBlock*>(block), FreeBlock{c.free});
}

}  // namespace vk
