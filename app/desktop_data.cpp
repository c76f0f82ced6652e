#include "app/desktop_data.h"

#include <array>
#include <cstddef>

namespace zonero {

namespace {

template <std::size_t N>
std::string_view AsText(const unsigned char (&bytes)[N]) {
    return {reinterpret_cast<const char*>(bytes), N};
}

// kFile0.. and kFiles, listed by the build from the files of data/.
#include "app/embedded/desktop_files.inc"

}  // namespace

std::span<const EmbeddedFile> EmbeddedDesktopFiles() {
    return kFiles;
}

std::string_view EmbeddedDesktopFile(std::string_view path) {
    for (const auto& file : kFiles) {
        if (file.path == path) {
            return file.contents;
        }
    }
    return {};
}

}  // namespace zonero
