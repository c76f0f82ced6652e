#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "base/file_descriptor.h"
#include "base/said_once.h"

namespace zonero {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLength = 10;
constexpr std::size_t kCheckLength = 6;
// Leaves room below NAME_MAX (255) for the dot and the suffix, whatever the name's length.
constexpr std::size_t kNameBytesKept = 200;

// Appended piece by piece: GCC 12 at -O3 misreads `"." + string + ...` as an
// overlapping copy (-Wrestrict) and fails the release build.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    std::string prefix = file.filename().string().substr(0, kNameBytesKept);
    prefix.insert(prefix.begin(), '.');
    prefix += ".zonero-tmp-";
    return prefix;
}

// Letters that follow from everything before them in a temporary's name, so that only
// a name this writer made carries them.
std::string CheckLetters(std::string_view named) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : named) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    std::string letters;
    for (std::size_t i = 0; i < kCheckLength; ++i, hash /= kAlphabet.size()) {
        letters += kAlphabet[hash % kAlphabet.size()];
    }
    return letters;
}

std::string RandomLetters() {
    std::array<unsigned char, kRandomLength> noise{};
    if (::getrandom(noise.data(), noise.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(noise.size())) {
        // O_EXCL still keeps the write safe; only the name becomes guessable.
        auto ticks =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (auto& byte : noise) {
            byte = static_cast<unsigned char>(ticks);
            ticks = ticks * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string letters;
    for (const unsigned char byte : noise) {
        letters += kAlphabet[byte % kAlphabet.size()];
    }
    return letters;
}

// The process's umask, read without changing it (umask() would, for every thread).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777U;
        }
    }
    return 077;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

int ReplaceFile(const std::filesystem::path& file, std::string_view bytes, mode_t newFileMode) {
    const std::filesystem::path name = file.filename();
    if (name.empty() || name == "." || name == "..") {
        return EISDIR;
    }
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Every later step works relative to this folder, so a folder renamed or replaced
    // meanwhile cannot redirect the write.
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.IsOpen()) {
        return errno;
    }
    mode_t mode = newFileMode & ~CurrentUmask();
    struct stat old {};
    if (::fstatat(dir.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(old.st_mode)) {
            return EISDIR;
        }
        if (S_ISREG(old.st_mode)) {
            mode = old.st_mode & 07777U;
        }
    }

    const std::string prefix = TemporaryPrefix(file);
    std::string temporary;
    FileDescriptor fd;
    for (int attempt = 0; attempt < 100 && !fd.IsOpen(); ++attempt) {
        temporary = prefix + RandomLetters();
        temporary += CheckLetters(temporary);
        fd = FileDescriptor(::openat(dir.Get(), temporary.c_str(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.IsOpen() && errno != EEXIST) {
            return errno;
        }
    }
    if (!fd.IsOpen()) {
        return EEXIST;
    }

    int error = 0;
    if (!WriteAll(fd.Get(), bytes) || ::fchmod(fd.Get(), mode) != 0 || ::fsync(fd.Get()) != 0) {
        error = errno;
    }
    if (!fd.Close() && error == 0) {
        error = errno;
    }
    if (error == 0 && ::renameat(dir.Get(), temporary.c_str(), dir.Get(), name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(dir.Get(), temporary.c_str(), 0);
        return error;
    }
    // The rename lasts only once the folder itself is on disk; the new file is in place
    // either way, so a failure here is no failed write.
    ::fsync(dir.Get());
    return 0;
}

}  // namespace

int ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                          mode_t newFileMode, FailureNotice notice) {
    const int error = ReplaceFile(file, bytes, newFileMode);
    if (error != 0 && notice == FailureNotice::OnStderr &&
        FirstTimeThisRun("save " + file.native())) {
        std::cerr << "Zonero: " << file
                  << " could not be saved: " << std::generic_category().message(error)
                  << "; it is left as it was.\n";
    }
    return error;
}

bool IsTemporaryFileOf(const std::filesystem::path& file, std::string_view name) {
    const std::string prefix = TemporaryPrefix(file);
    const std::size_t checkAt = prefix.size() + kRandomLength;
    return name.size() == checkAt + kCheckLength && name.starts_with(prefix) &&
           name.substr(checkAt) == CheckLetters(name.substr(0, checkAt));
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return;
    }
    // The listing owns the descriptor; the removals go through the same folder.
    const auto close = [](DIR* dir) { ::closedir(dir); };
    const std::unique_ptr<DIR, decltype(close)> listing(::fdopendir(dirFd), close);
    if (!listing) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        struct stat st {};
        if (IsTemporaryFileOf(file, entry->d_name) &&
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid()) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
    }
}

}  // namespace zonero
