/*
 * Builds the About box version line.
 */
#include "dialogs/logic/version_text.h"

namespace zonero {

std::string FormatVersionText(const std::array<int, 4>& productVersion) {
    std::string text = "Version " + std::to_string(productVersion[0]) + ".";
    // Later parts join without separators, so 1, 12, 0, 5 gives 1.1205.
    for (std::size_t i = 1; i < productVersion.size(); ++i) {
        text += std::to_string(productVersion[i]);
    }
    return text;
}

}  // namespace zonero
