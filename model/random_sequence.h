#pragma once

#include <cstdint>

// The generator's pseudo-random sequence, one per run so that a run is fixed entirely by
// its seed: the 32-bit state becomes state * 214013 + 2531011 (mod 2^32) and each draw
// is bits 16 to 30 of the new state, 0 to 32767.
class RandomSequence {
public:
    static constexpr int kMax = 32767;

    constexpr explicit RandomSequence(std::uint32_t seed) : m_nState(seed) {}

    constexpr int Next() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>((m_nState >> 16) & 0x7fffu);
    }

    constexpr std::uint32_t State() const { return m_nState; }

private:
    std::uint32_t m_nState;
};
