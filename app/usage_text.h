#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zonero {

// A text of the program's own (UTF-8) in the user's language; empty for the texts as
// written, in English.
using TextTranslation = std::function<std::string(std::string_view)>;

// What "zonero --help" prints, laid out for the translated texts.
std::string UsageText(const TextTranslation& translate = {});

// Prints the text that `args` ask for, if any, before any window exists, so that it
// works without a display. Returns the exit status then (0, or 1 when `out` failed; 2
// for an unknown option, named on `err`), nothing when the program should start as usual.
std::optional<int> AnswerInfoRequest(std::span<const std::string> args, std::ostream& out,
                                     std::ostream& err, const TextTranslation& translate = {});

}  // namespace zonero
