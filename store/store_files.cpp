#include "store/store_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace zonero::store {

std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file) {
    FileBytes read = ReadRegularFile(file, kMaxSettingsFileBytes);
    if (read.error == ENOENT) {
        return std::string();
    }
    if (read.error != 0) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

FileDescriptor LockExclusively(const std::filesystem::path& lockFile) {
    FileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!fd.IsOpen()) {
        return {};
    }
    while (::flock(fd.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return {};
        }
    }
    return fd;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (IsTemporaryFileOf(file, it->path().filename().string())) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace zonero::store
