#pragma once

#include <array>
#include <cstdint>

namespace zonero {

// The generator's pseudo-random sequence, one per run so that a run is fixed entirely by
// its seed: the 32-bit state becomes state * 214013 + 2531011 (mod 2^32) and each draw
// is bits 16 to 30 of the new state, 0 to 32767.
class RandomSequence {
public:
    constexpr explicit RandomSequence(std::uint32_t seed) : m_state(seed) {}

    constexpr int Next() {
        m_state = m_state * kMul + kAdd;
        return Draw(m_state);
    }

    // The next four draws, as four calls of Next() would give them. The four states are
    // computed side by side from the current one instead of one after the other, which
    // the generator, drawing four numbers per candidate swap, notices.
    constexpr std::array<int, 4> NextFour() {
        const std::uint32_t s = m_state;
        const std::array<std::uint32_t, 4> states = {
            s * kMul + kAdd,
            s * kMul2 + kAdd2,
            s * kMul3 + kAdd3,
            s * kMul4 + kAdd4,
        };
        m_state = states[3];
        return {Draw(states[0]), Draw(states[1]), Draw(states[2]), Draw(states[3])};
    }

private:
    static constexpr std::uint32_t kMul = 214013u;
    static constexpr std::uint32_t kAdd = 2531011u;
    // n steps at once: state * kMul^n + kAdd * (kMul^(n-1) + ... + 1), all mod 2^32.
    static constexpr std::uint32_t kMul2 = kMul * kMul;
    static constexpr std::uint32_t kMul3 = kMul2 * kMul;
    static constexpr std::uint32_t kMul4 = kMul3 * kMul;
    static constexpr std::uint32_t kAdd2 = kAdd * kMul + kAdd;
    static constexpr std::uint32_t kAdd3 = kAdd2 * kMul + kAdd;
    static constexpr std::uint32_t kAdd4 = kAdd3 * kMul + kAdd;

    static constexpr int Draw(std::uint32_t state) {
        return static_cast<int>((state >> 16) & 0x7fffu);
    }

    std::uint32_t m_state;
};

}  // namespace zonero
