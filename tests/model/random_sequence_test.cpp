/*
 * Checks RandomSequence in several ways: the known draws for seeds 1 and 0, wraparound of the
 * 32-bit state, the 0 to 32767 range of each draw, and that NextFour matches four single draws. It
 * also checks that two sequences with the same seed agree however other sequences are drawn.
 */
#include "model/random_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace zonero {

namespace {

std::vector<int> FirstDraws(std::uint32_t seed, std::size_t count) {
    RandomSequence random(seed);
    std::vector<int> draws;
    for (std::size_t n = 0; n < count; ++n) {
        draws.push_back(random.Next());
    }
    return draws;
}

TEST(RandomSequence, KnownSequences) {
    // Seed 1: 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41, the first draw listed.
    EXPECT_EQ(FirstDraws(1, 6), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
    // 2531011 >> 16: the first draw after seed 0.
    EXPECT_EQ(FirstDraws(0, 1), std::vector<int>{38});
}

TEST(RandomSequence, WrapsModulo32BitsAndDropsTheTopBit) {
    // 0xFFFFFFFF * 214013 + 2531011 wraps to 0x00235AC6; from 0x7FFFFFFF the new state
    // is 0x80235AC6, whose bit 31 must not reach the draw.
    EXPECT_EQ(FirstDraws(0xFFFFFFFFu, 1), std::vector<int>{0x23});
    EXPECT_EQ(FirstDraws(0x7FFFFFFFu, 1), std::vector<int>{0x23});
}

TEST(RandomSequence, SameSeedSameSequenceIndependentOfOtherSequences) {
    RandomSequence a(12345);
    RandomSequence b(12345);
    RandomSequence other(1);
    // Drawing from other between the draws of a and b shows that no state is shared between
    // sequences.
    for (int n = 0; n < 1000; ++n) {
        other.Next();
        const int drawn = a.Next();
        ASSERT_EQ(drawn, b.Next());
        ASSERT_GE(drawn, 0);
        ASSERT_LE(drawn, 32767);
    }
}

TEST(RandomSequence, NextFourGivesTheNextFourDraws) {
    for (const std::uint32_t seed : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu, 123456789u}) {
        RandomSequence one(seed);
        RandomSequence four(seed);
        for (int n = 0; n < 100; ++n) {
            // A braced list evaluates its elements left to right, so expected holds the four
            // single draws in the order they were made.
            const std::array<int, 4> expected = {one.Next(), one.Next(), one.Next(), one.Next()};
            ASSERT_EQ(four.NextFour(), expected) << "seed " << seed << " group " << n;
        }
        // Left where four single draws leave it.
        EXPECT_EQ(four.Next(), one.Next()) << "seed " << seed;
    }
}

}  // namespace

}  // namespace zonero
