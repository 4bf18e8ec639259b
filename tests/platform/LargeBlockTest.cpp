#include "platform/LargeBlock.h"
#include "platform/RowStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

using lhp::LargeBlock;

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

bool AllZero(const char* data, std::size_t size)
{
    return std::all_of(data, data + size, [](char c) { return c == 0; });
}

}  // namespace

// Blocks on both sides of the size that maps them on their own: zeroed,
// writable to their last byte, aligned, and a mapped block on a huge-page
// boundary (the ends of its mapping were cut off at the right places).
TEST(LargeBlock, ZeroedWritableAndAlignedOnBothSidesOfTheHugeSize)
{
    const std::size_t sizes[] = {0, 1, 4096, LargeBlock::kHugeBlock - 1, LargeBlock::kHugeBlock,
                                 LargeBlock::kHugeBlock + 1, 5 * kMiB + 3};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        LargeBlock b(size);
        ASSERT_NE(b.data(), nullptr);
        EXPECT_EQ(b.size(), size);
        EXPECT_EQ(b.Mapped(), size >= LargeBlock::kHugeBlock);
        const auto address = reinterpret_cast<std::uintptr_t>(b.data());
        EXPECT_EQ(address % alignof(std::max_align_t), 0u);
        if (b.Mapped()) {
            EXPECT_EQ(address % LargeBlock::kHugeBlock, 0u);
        }
        EXPECT_TRUE(AllZero(b.data(), size));
        if (size > 0) {
            b.data()[0] = 1;
            b.data()[size - 1] = 2;
            EXPECT_EQ(b.data()[size - 1], 2);
        }
    }
}

TEST(LargeBlock, MovingHandsTheMemoryOverOnce)
{
    LargeBlock a(3 * kMiB);
    char* const data = a.data();
    data[3 * kMiB - 1] = 7;
    LargeBlock b(std::move(a));
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(b.data(), data);
    LargeBlock c(100);
    c = std::move(b);  // c's own block goes, b's stays with c
    EXPECT_EQ(c.data(), data);
    EXPECT_EQ(c.data()[3 * kMiB - 1], 7);
    EXPECT_EQ(b.data(), nullptr);
}

// Rows carved out of a growing arena keep their bytes while the arena grows
// past several chunks, and a row larger than any chunk gets one of its own.
TEST(RowArena, BlocksKeepTheirBytesAcrossChunks)
{
    lhp::RowArena arena;
    struct Carved {
        unsigned char* at;
        std::size_t size;
        unsigned char mark;
    };
    std::vector<Carved> carved;
    std::size_t total = 0;
    for (std::size_t i = 0; total < 40 * kMiB; ++i) {
        const std::size_t size = i % 1000 == 999 ? 9 * kMiB + 5 : 24 + (i * 37) % 700;
        auto* at = static_cast<unsigned char*>(arena.Allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % 8, 0u);
        const auto mark = static_cast<unsigned char>(i * 13 + 1);
        std::fill(at, at + size, mark);
        carved.push_back({at, size, mark});
        total += size;
    }
    for (const Carved& c : carved)
        ASSERT_TRUE(std::all_of(c.at, c.at + c.size, [&](unsigned char x) { return x == c.mark; }));
    arena.Clear();
    // Usable again after clearing.
    auto* at = static_cast<unsigned char*>(arena.Allocate(16));
    std::fill(at, at + 16, 0xAB);
    EXPECT_EQ(at[15], 0xAB);
}
