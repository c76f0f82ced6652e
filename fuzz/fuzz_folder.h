#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tests/support/temporary_folder.h"

namespace zonero::fuzz {

// One folder for the whole run, in memory where /dev/shm is there, since every write
// syncs. It goes at exit, through which libFuzzer ends a run.
inline const std::filesystem::path& FuzzFolder() {
    static const test::TemporaryFolder s_folder("zonero-fuzz",
                                                std::filesystem::is_directory("/dev/shm")
                                                    ? std::filesystem::path("/dev/shm")
                                                    : std::filesystem::temp_directory_path());
    return s_folder.Path();
}

// Writes one input as the whole of `file`; false when that fails.
inline bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace zonero::fuzz
