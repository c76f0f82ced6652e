#pragma once

#include <string>

namespace zonero {

namespace res {

// The text of string resource `id`, or an empty string when there is none.
const std::string& LoadString(int id);

}  // namespace res

}  // namespace zonero
