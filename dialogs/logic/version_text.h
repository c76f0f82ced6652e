#pragma once

#include <array>
#include <string>

namespace zonero {

// The About box's version line, "Version %d.%d%d%d" of the four numbers of the product
// version: the last three follow each other without separators (1, 2, 0, 5 gives
// "Version 1.205").
std::string FormatVersionText(const std::array<int, 4>& productVersion);

}  // namespace zonero
