#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace zonero {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileBytes {
    std::string bytes;
    FileIdentity identity;
    // 0, or why nothing was read: ENOENT (no file; also a missing folder), EINVAL (not a
    // regular file), EFBIG (longer than the caller's bound), or the errno of a failed call.
    int error = 0;
};

// Whether a symbolic link as the file's own name is followed or refused (ELOOP).
enum class LastLink { Follow, Refuse };

// The whole content of the regular file at `file`. The open never blocks, so a FIFO or
// a device at the path is refused at once instead of waited on or read without end; a
// file longer than `maxBytes` is refused without reading it.
FileBytes ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                          LastLink lastLink = LastLink::Follow);

// Makes room for `bytes` in `buffer`. Fresh memory costs a fault for each page on its
// first touch; a buffer of megabytes asks for large pages, a few faults instead of
// thousands.
void ReserveFileBuffer(std::string& buffer, std::size_t bytes);

// The identity of the file at `file` (links followed); error as for ReadRegularFile.
FileBytes StatFile(const std::filesystem::path& file);

}  // namespace zonero
