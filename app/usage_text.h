#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace zonero {

// What "zonero --help" and "zonero --version" print.
std::string UsageText();
std::string VersionText();

// Prints the text that `args` ask for, if any, before any window exists, so that it
// works without a display. Returns the exit status then (0, or 1 when `out` failed),
// nothing when the program should start as usual.
std::optional<int> AnswerInfoRequest(std::span<const std::string> args, std::ostream& out);

}  // namespace zonero
