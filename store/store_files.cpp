#include "store/store_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace zonero::store {
namespace {

// Appended piece by piece: GCC 12 at -O3 misreads `"." + string + ...` as an
// overlapping copy (-Wrestrict) and fails the release build.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    std::string prefix = file.filename().string();
    prefix.insert(prefix.begin(), '.');
    prefix += ".tmp-";
    return prefix;
}

constexpr std::string_view kTemporarySuffix = "XXXXXX";

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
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

bool SyncFolder(const std::filesystem::path& folder) {
    const CFileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.IsOpen() && ::fsync(fd.Get()) == 0;
}

}  // namespace

CFileDescriptor::~CFileDescriptor() {
    Close();
}

CFileDescriptor::CFileDescriptor(CFileDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

CFileDescriptor& CFileDescriptor::operator=(CFileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool CFileDescriptor::Close() {
    if (m_fd < 0) {
        return true;
    }
    // Linux releases the descriptor even when close reports EINTR; never retry.
    return ::close(std::exchange(m_fd, -1)) == 0;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    CFileDescriptor fd;
    do {
        fd = CFileDescriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    } while (!fd.IsOpen() && errno == EINTR);
    if (!fd.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::string();
        }
        return std::nullopt;
    }
    std::string content;
    std::array<char, 16384> chunk{};
    for (;;) {
        const ssize_t count = ::read(fd.Get(), chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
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

CFileDescriptor LockExclusively(const std::filesystem::path& lockFile) {
    CFileDescriptor fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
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

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    const auto folder = FolderOf(file);
    std::string temporary =
        (folder / (TemporaryPrefix(file) + std::string(kTemporarySuffix))).string();
    CFileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.IsOpen()) {
        return false;
    }
    const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0 && fd.Close();
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is durable only once the folder is synced; the new file is in place
    // either way, so a failure here is not a failed write.
    SyncFolder(folder);
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + kTemporarySuffix.size() && name.starts_with(prefix)) {
            ::unlink(it->path().c_str());
        }
    }
}

}  // namespace zonero::store
