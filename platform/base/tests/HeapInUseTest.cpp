#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/test/HeapInUse.h"

namespace {

// Small blocks come from the heap, large ones are mapped apart by glibc: the
// figure follows both while they are held, and drops when they are freed.
TEST(HeapInUseTest, FollowsSmallAndLargeBlocks)
{
    for (const size_t size : { size_t { 4096 }, size_t { 1 } << 20 }) {
        const size_t before = base::test::heapBytesInUse();
        auto block = std::make_unique<char[]>(size);
        std::memset(block.get(), 1, size);
        const size_t held = base::test::heapBytesInUse();
        EXPECT_GE(held, before + size) << size;
        block.reset();
        EXPECT_LT(base::test::heapBytesInUse(), held - size / 2) << size;
    }
}

} // namespace
