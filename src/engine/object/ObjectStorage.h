#pragma once
// Memory for scene objects and components. A scene of many objects makes and frees them by the thousand, all
// of a few sizes; the general allocator merges every freed block with its free neighbours, and tearing a big
// scene down spent most of its time there. This storage rounds each size up to a multiple of 16 bytes, carves
// blocks of one size from large slabs, and keeps freed blocks on a list per size for the next object of that
// size: a free is one push, an allocation one pop. Slabs are kept for the next scene (a reloaded scene reuses
// them); sizes above the largest class go to the general allocator.
//
// Main thread only, like every object.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace vk {

class ObjectStorage {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestPooled = 1024;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    ObjectStorage() = default;
    ObjectStorage(const ObjectStorage&) = delete;
    ObjectStorage& operator=(const ObjectStorage&) = delete;

    // At least `size` bytes aligned to 16; never null (throws std::bad_alloc like operator new).
    void* Allocate(std::size_t size);
    // `size` must be the size the block was asked for.
    void Release(void* block, std::size_t size) noexcept;

    // Bytes held in slabs, in use or free.
    std::size_t SlabBytes() const { return _slabs.size() * kSlabBytes; }

    // The storage every Object is made in (outside sanitizer builds); made before any static initialiser runs
    // and never taken down, since objects are made and freed by static initialisers and destructors too.
    static ObjectStorage& Shared();
    // A block of the shared storage; sanitizer builds take each from the general allocator instead, so a use
    // after free is still reported against the block itself.
    static void* AllocateShared(std::size_t size);
    static void ReleaseShared(void* block, std::size_t size) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::byte* next = nullptr;  // the unused rest of the class's newest slab
        std::byte* end = nullptr;
    };
    static constexpr std::size_t kClasses = kLargestPooled / kGrain;

    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

    std::array<SizeClass, kClasses> _classes{};
    std::vector<std::unique_ptr<std::byte[]>> _slabs;
};

// The element storage of the small lists every scene object keeps (its components, its drawing parts): taken
// from the shared object storage like the objects themselves, so building and tearing down a big scene does
// not go through the general allocator, whose merging of freed neighbours cost more than the objects' own
// destruction.
template <typename T>
struct ObjectStorageAllocator {
    static_assert(alignof(T) <= ObjectStorage::kGrain);
    using value_type = T;
    ObjectStorageAllocator() = default;
    template <typename U>
    ObjectStorageAllocator(const ObjectStorageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectStorage::AllocateShared(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { ObjectStorage::ReleaseShared(block, n * sizeof(T)); }
    template <typename U>
    bool operator==(const ObjectStorageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace vk
