// Counts every allocation through the global operator new, to show that a generation run
// makes none. AddressSanitizer brings its own operator new, whose checks stay on there.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/board_generator.h"

using namespace zonero;

#if defined(__SANITIZE_ADDRESS__)
#define ZONERO_COUNT_ALLOCATIONS 0
#else
#define ZONERO_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

#if ZONERO_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace {

TEST(GenerateBoard, RunMakesNoHeapAllocation) {
    if (!ZONERO_COUNT_ALLOCATIONS) {
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    }
    // The counter itself must see allocations, or a zero below would prove nothing.
    const long before = g_allocations;
    void* volatile block = ::operator new(4);
    ::operator delete(block);
    ASSERT_EQ(g_allocations, before + 1);

    for (const std::uint32_t seed : {1u, 14u, 4294967295u}) {
        const long start = g_allocations;
        const GenerationResult result = GenerateBoardFromSeed(seed);
        EXPECT_EQ(g_allocations, start) << "seed " << seed;
        EXPECT_GT(result.iterations, 0);
    }
}

}  // namespace
