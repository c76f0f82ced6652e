#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace zonero::test {

// The shapes a settings file of megabytes takes when it is corrupted or made to hurt.
enum class HostileShape {
    kFlat,              // many sections of numbered entries, as a file that grew by hand
    kNestedHeaders,     // "[a/a/a/…]" headers up to 40,000 deep, each with an entry
    kCrLfLines,         // entries ended by CR LF
    kCrLfSections,      // a section of one entry for every few bytes, CR LF
    kRepeatedSections,  // one section opened again and again
    kLongLine,          // one value of the whole size
    kManyEntries,       // one section with an entry for every few bytes
};

// About `bytes` of text of `shape`, with the program's own section at the end.
inline std::string HostileSettingsText(HostileShape shape, std::size_t bytes) {
    std::string text;
    for (std::size_t n = 0; text.size() < bytes; ++n) {
        const std::string number = std::to_string(n);
        switch (shape) {
            case HostileShape::kFlat:
                text += n % 100 == 0 ? "[Section" + std::to_string(n / 100) + "]\n" : "";
                text += "Entry" + number + "=value " + number + "\n";
                break;
            case HostileShape::kNestedHeaders: {
                const std::size_t depth = std::min<std::size_t>(40000, (bytes - text.size()) / 2);
                text += '[';
                for (std::size_t d = 0; d + 1 < depth; ++d) {
                    text += "a/";
                }
                text += "a]\nEntry" + number + "=1\n";
                break;
            }
            case HostileShape::kCrLfLines:
                text += n % 1000 == 0 ? "[Section" + std::to_string(n / 1000) + "]\r\n" : "";
                text += "Entry" + number + "=value\r\n";
                break;
            case HostileShape::kCrLfSections:
                text += "[S" + number + "]\r\nE=1\r\n";
                break;
            case HostileShape::kRepeatedSections:
                text += "[Settings]\nWidth=" + number + "\n";
                break;
            case HostileShape::kLongLine:
                text += "[Long" + number + "]\nLine=" +
                        std::string(bytes - text.size() > 64 ? bytes - text.size() - 64 : 1, 'x') +
                        "\n";
                break;
            case HostileShape::kManyEntries:
                text += n == 0 ? "[Many]\n" : "";
                text += number + "=" + number + "\n";
                break;
        }
    }
    return text + "[Settings]\nWidth=600\nHeight=480\nSwapButtons=1\n";
}

}  // namespace zonero::test
