#include "store/saved_game_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/atomic_file.h"
#include "base/home_folder.h"
#include "base/regular_file.h"
#include "model/saved_game_format.h"
#include "store/store_files.h"

namespace zonero::store {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// What lstat finds at `file`: 0 nothing, 1 a regular file, -1 something else.
int WhatIsAt(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        return 0;
    }
    return S_ISREG(st.st_mode) ? 1 : -1;
}

constexpr const char* kNotAFile = "it is no regular file (a link, a folder or a device)";

}  // namespace

std::filesystem::path SavedGamePath() {
    const std::filesystem::path stateHome = XdgFolder("XDG_STATE_HOME", ".local/state");
    return stateHome.empty() ? stateHome : stateHome / "zonero" / "unfinished-game";
}

SavedGameRead ReadSavedGame(const std::filesystem::path& file) {
    const FileBytes read = ReadRegularFile(file, kMaxSavedGameBytes, LastLink::Refuse);
    switch (read.error) {
        case 0:
            break;
        case ENOENT:
            return {};
        case ELOOP:
        case EINVAL:
            return {std::nullopt, kNotAFile};
        case EFBIG:
            return {std::nullopt, "it is too large"};
        default:
            return {std::nullopt, Reason(read.error)};
    }
    DecodedGame decoded = DecodeSavedGame(read.bytes);
    return {std::move(decoded.game), std::string(decoded.problem)};
}

std::string WriteSavedGame(const std::filesystem::path& file, const SavedGame& saved) {
    if (file.empty()) {
        return "there is no home folder";
    }
    if (!MakeFolder(file.parent_path())) {
        return "its folder cannot be made";
    }
    if (WhatIsAt(file) < 0) {
        return kNotAFile;
    }
    const int error = ReplaceFileAtomically(file, EncodeSavedGame(saved), 0600);
    return error == 0 ? std::string() : Reason(error);
}

std::string RemoveSavedGame(const std::filesystem::path& file) {
    if (file.empty() || WhatIsAt(file) <= 0) {
        return {};
    }
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? std::string() : Reason(errno);
}

}  // namespace zonero::store
