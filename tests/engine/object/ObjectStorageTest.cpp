// The storage objects and components are made in: blocks of one size class are distinct and aligned (on a
// cache line when their size is whole lines), a freed block serves the next request of its class only, and
// big requests bypass the slabs.

#include "engine/object/ObjectStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace vk {
namespace {

bool Aligned(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % ObjectStorage::kGrain == 0;
}

TEST(ObjectStorageTest, ManyBlocksAcrossSlabsAreDistinctAlignedAndKeepTheirContents) {
    ObjectStorage storage;
    constexpr std::size_t kSize = 200;
    // Enough blocks to fill several slabs.
    const std::size_t count = 4 * ObjectStorage::kSlabBytes / kSize;
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        auto* b = static_cast<unsigned char*>(storage.Allocate(kSize));
        ASSERT_TRUE(Aligned(b));
        std::memset(b, static_cast<int>(i % 251), kSize);
        blocks.push_back(b);
    }
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char expected = static_cast<unsigned char>(i % 251);
        ASSERT_EQ(blocks[i][0], expected) << i;
        ASSERT_EQ(blocks[i][kSize - 1], expected) << i;
    }
    const std::size_t held = storage.SlabBytes();
    EXPECT_GE(held, count * 208);
    // Freed and asked for again: the same slabs serve, nothing more is taken.
    for (auto* b : blocks) storage.Release(b, kSize);
    for (std::size_t i = 0; i < count; ++i) blocks[i] = static_cast<unsigned char*>(storage.Allocate(kSize));
    EXPECT_EQ(storage.SlabBytes(), held);
    for (auto* b : blocks) storage.Release(b, kSize);
}

// A block whose size is a whole number of cache lines starts on a line, so it spans no more lines than it
// must; a slab still holds its full size in blocks (a second slab is taken only past it).
TEST(ObjectStorageTest, BlocksOfWholeCacheLinesStartOnALineAndFillTheirSlab) {
    constexpr std::size_t kLine = 64;
    for (std::size_t size : {kLine, 2 * kLine, 3 * kLine, 4 * kLine}) {
        SCOPED_TRACE(size);
        ObjectStorage storage;
        const std::size_t perSlab = ObjectStorage::kSlabBytes / size;
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < perSlab; ++i) {
            blocks.push_back(storage.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % kLine, 0u) << i;
            std::memset(blocks.back(), 0x5a, size);
        }
        EXPECT_EQ(storage.SlabBytes(), ObjectStorage::kSlabBytes);
        blocks.push_back(storage.Allocate(size));
        EXPECT_EQ(storage.SlabBytes(), 2 * ObjectStorage::kSlabBytes);
        for (void* b : blocks) storage.Release(b, size);
    }
}

TEST(ObjectStorageTest, AFreedBlockServesTheNextRequestOfItsSizeClassOnly) {
    ObjectStorage storage;
    // {size freed, size asked next, same class}: sizes round up to the next multiple of 16.
    const struct {
        std::size_t freed, asked;
        bool reused;
    } cases[] = {{17, 32, true},  {32, 17, true},  {1, 16, true},      {0, 16, true},
                 {16, 17, false}, {48, 64, false}, {1024, 1009, true}, {1008, 1024, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freed << " then " << c.asked);
        void* keep = storage.Allocate(c.asked);  // so a fresh slab cannot hand out the freed block by chance
        void* freed = storage.Allocate(c.freed);
        storage.Release(freed, c.freed);
        void* next = storage.Allocate(c.asked);
        EXPECT_EQ(next == freed, c.reused);
        storage.Release(next, c.asked);
        storage.Release(keep, c.asked);
    }
}

TEST(ObjectStorageTest, RequestsAboveTheLargestClassTakeNoSlab) {
    ObjectStorage storage;
    void* big = storage.Allocate(ObjectStorage::kLargestPooled + 1);
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(Aligned(big));
    std::memset(big, 7, ObjectStorage::kLargestPooled + 1);
    EXPECT_EQ(storage.SlabBytes(), 0u);
    storage.Release(big, ObjectStorage::kLargestPooled + 1);
    storage.Release(nullptr, 64);  // ignored, like delete of null
    EXPECT_EQ(storage.SlabBytes(), 0u);
}

}  // namespace
}  // namespace vk
