#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zonero::store {

// Owns one POSIX file descriptor.
class CFileDescriptor {
public:
    CFileDescriptor() = default;
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor();
    CFileDescriptor(CFileDescriptor&& other) noexcept;
    CFileDescriptor& operator=(CFileDescriptor&& other) noexcept;
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now and reports whether the close succeeded.
    bool Close();

private:
    int m_fd = -1;
};

// The whole content of `file`. A file that does not exist (or whose folder does not)
// reads as empty; nullopt when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Creates `folder` and any missing parent with mode 0700.
bool MakeFolder(const std::filesystem::path& folder);

// An exclusive flock on `lockFile` (created when missing), released when the returned
// descriptor closes; an empty descriptor when the lock cannot be had.
CFileDescriptor LockExclusively(const std::filesystem::path& lockFile);

// Replaces `file` with `bytes` so that the file is always either the old one or the new
// one: a temporary file in the same folder, synced, renamed over `file`, and the folder
// synced. Call under the lock; the temporary file is removed when anything fails.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes temporary files left behind by writers that were killed mid-write. Only safe
// under the lock, when no other writer can be using one.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace zonero::store
