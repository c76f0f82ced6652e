#pragma once

#include <filesystem>
#include <string_view>

namespace zonero {

// The user's home folder: $HOME when it is absolute, else the password database's entry
// when that is absolute; empty when neither is.
std::filesystem::path HomeFolder();

// An XDG base folder: the environment variable `variable` when it is set and absolute
// (the XDG rules ignore a relative one), else `belowHome` inside the home folder; empty
// without a home.
std::filesystem::path XdgFolder(const char* variable, std::string_view belowHome);

}  // namespace zonero
