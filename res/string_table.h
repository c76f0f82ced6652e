#pragma once

#include <string>

namespace zonero {

namespace res {

// The text of string resource `id`, or an empty string when there is none.
const std::string& LoadString(int id);

// The part of a prompt string before its line feed (the status-bar text) and after it
// (the tooltip); a string without a line feed is all prompt.
std::string PromptOf(const std::string& str);
std::string TooltipOf(const std::string& str);

}  // namespace res

}  // namespace zonero
