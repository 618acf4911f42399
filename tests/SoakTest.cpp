#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/EngineFixture.h"

namespace {

// Over the whole program: blocks allocated and not yet freed, and allocations ever made.
std::atomic<long> liveBlocks{0};
std::atomic<long> allocations{0};

}  // namespace

// These replace the global allocation functions, so new and free do pair up here; GCC cannot
// see that once they are inlined into each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    ++liveBlocks;
    ++allocations;
    return block;
}

void operator delete(void* block) noexcept
{
    if (block == nullptr) return;
    --liveBlocks;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace tesmar {
namespace {

class Soak : public testing::EngineTest {};

// Once the picture's fill buffers have reached their working size, turns allocate nothing:
// memory that is freed again would keep the live count flat, so allocations are counted too.
TEST_F(Soak, TenThousandTurnsKeepMemoryFlatAndAllocateNothing)
{
    constexpr std::array turns{TurnXm, TurnXp, TurnXpm, TurnYm, TurnYp, TurnYpm, TurnZm, TurnZp, TurnZpm};
    int frames = 0;
    const FrameShown counted = [&frames](const FrameProgress&) { ++frames; };
    FrameCount = ScrambleFrameCount;
    // A first round lets the picture's fill buffers reach their working size.
    for (const auto turn : turns) turn(counted);
    const long before = liveBlocks;
    const long allocatedBefore = allocations;
    for (int i = 0; i < 10'000; ++i) turns[static_cast<std::size_t>(i * 7 % 9)](counted);
    EXPECT_EQ(liveBlocks, before);
    EXPECT_EQ(allocations, allocatedBefore);
    EXPECT_EQ(frames, (10'000 + 9) * ScrambleFrameCount);
}

}  // namespace
}  // namespace tesmar
