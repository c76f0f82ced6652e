#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "model/solver/cutoff.h"

namespace zonero {

// A set of at most 64 elements, one bit each.
using ElementSet = std::uint64_t;

// A smallest set of elements that holds at least one element of every set of `sets`,
// none of which may be empty; among those, the search looks at sizes from `atLeast` up,
// which a caller that knows a lower bound passes to save the smaller sizes' proofs.
// Nothing when `cutoff` is reached first.
std::optional<ElementSet> SmallestHittingSet(std::span<const ElementSet> sets, int atLeast,
                                             Cutoff cutoff);

}  // namespace zonero
