#pragma once

#include <span>
#include <string_view>

namespace zonero {

// The desktop files of data/, built into the program so that it can register itself with
// the desktop wherever it runs from. The build embeds them (app/CMakeLists.txt).

struct EmbeddedFile {
    std::string_view path;      // relative to data/
    std::string_view contents;  // the file's bytes
};

// The desktop entry, the MIME type description and every icon of data/icons.
std::span<const EmbeddedFile> EmbeddedDesktopFiles();

// The file at `path` (relative to data/), or empty contents when there is none.
std::string_view EmbeddedDesktopFile(std::string_view path);

}  // namespace zonero
