/*
 * Reads, writes, locks and removes the one file that holds an unfinished game, under the XDG state
 * folder. Reading checks permission bits, reads at most kMaxSavedGameBytes without following a
 * final link, decodes the bytes and returns them with the file's identity as a SavedGameVersion;
 * writing encodes, replaces the file atomically, sets its modification time to when the game was
 * last played and records the new identity. Problems come back as text rather than as codes.
 */
#include "store/saved_game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/home_folder.h"
#include "base/regular_file.h"
#include "model/saved_game_format.h"
#include "store/store_files.h"

namespace zonero {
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

// Whether the regular file `st` is unreadable to us by its permission bits alone. Root
// reads anything, but a file its owner made unreadable is still not ours to replace.
bool PermissionsForbidReading(const struct stat& st) {
    if (st.st_uid == ::geteuid()) {
        return (st.st_mode & S_IRUSR) == 0;
    }
    if (st.st_gid == ::getegid()) {
        return (st.st_mode & S_IRGRP) == 0;
    }
    return (st.st_mode & S_IROTH) == 0;
}

constexpr const char* kNotAFile = "it is no regular file (a link, a folder or a device)";

}  // namespace

std::filesystem::path SavedGamePath() {
    const std::filesystem::path stateHome = XdgFolder("XDG_STATE_HOME", ".local/state");
    return stateHome.empty() ? stateHome : stateHome / "zonero" / "unfinished-game";
}

SavedGameRead ReadSavedGame(const std::filesystem::path& file) {
    constexpr const char* kUnreadable = "it cannot be read: ";
    if (struct stat st{};
        ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && PermissionsForbidReading(st)) {
        return {.problem = kUnreadable + Reason(EACCES), .unreadable = true};
    }
    FileBytes read = ReadRegularFile(file, kMaxSavedGameBytes, LastLink::Refuse);
    switch (read.error) {
        case 0:
            break;
        // A missing file is no problem: the result holds no game and no text.
        case ENOENT:
            return {};
        case ELOOP:
        case EINVAL:
            return {.problem = kNotAFile};
        case EFBIG:
            return {.problem = "it is too large"};
        case EACCES:
        case EPERM:
            // unreadable is set only for permission failures, here and in the bit check above;
            // every other error leaves it false.
            return {.problem = kUnreadable + Reason(read.error), .unreadable = true};
        default:
            return {.problem = Reason(read.error)};
    }
    DecodedGame decoded = DecodeSavedGame(read.bytes);
    return {std::move(decoded.game), std::string(decoded.problem),
            SavedGameVersion{read.identity, std::move(read.bytes)}};
}

StoreLock LockSavedGame(const std::filesystem::path& file) {
    // A close waits this long at most for another copy that is saving its own game.
    constexpr std::chrono::milliseconds kLockWait{3000};
    StoreLock locked = LockBesideFile(file, kLockWait);
    if (locked.timedOut) {
        // Only a timeout replaces the text; other lock problems keep their own.
        locked.problem = "another copy of Zonero holds its lock";
    }
    return locked;
}

SavedGameWrite WriteSavedGame(const std::filesystem::path& file, const SavedGame& saved,
                              long long lastPlayedNs) {
    if (file.empty()) {
        return {.problem = "there is no home folder"};
    }
    if (!MakeFolder(file.parent_path())) {
        return {.problem = "its folder cannot be made"};
    }
    // Anything other than a regular file, a link included, is left in place and refused.
    if (WhatIsAt(file) < 0) {
        return {.problem = kNotAFile};
    }
    SavedGameWrite written{{}, {{}, EncodeSavedGame(saved)}};
    if (const int error =
            ReplaceFileAtomically(file, written.version.bytes, 0600, FailureNotice::LeftToCaller);
        error != 0) {
        return {.problem = Reason(error)};
    }
    constexpr long long kNsPerSecond = 1'000'000'000;
    const std::array<timespec, 2> times{
        timespec{0, UTIME_OMIT}, timespec{static_cast<std::time_t>(lastPlayedNs / kNsPerSecond),
                                          lastPlayedNs % kNsPerSecond}};
    // Without the time the game still counts as saved now, which only makes it look newer.
    ::utimensat(AT_FDCWD, file.c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
    // The identity is taken after the time is set, from the file as it is left.
    written.version.identity = StatFile(file).identity;
    return written;
}

std::string RemoveSavedGame(const std::filesystem::path& file) {
    // A path with nothing at it, or with something other than a regular file, counts as removed
    // and is not touched.
    if (file.empty() || WhatIsAt(file) <= 0) {
        return {};
    }
    // A file that vanished between the check and unlink also counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT ? std::string() : Reason(errno);
}

}  // namespace zonero
