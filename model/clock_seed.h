#pragma once

#include <cstdint>

namespace zonero {

// Sleeps until the clock's whole second has changed and returns the new second as the
// generator's seed. Sleeping, not spinning: the wait can last almost a second and a
// background run must leave the core to others.
std::uint32_t WaitForNextSecond();

}  // namespace zonero
