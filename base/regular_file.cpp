/*
 * Reads a regular file whole and describes files by their identity, without blocking on special
 * files and without reading past the caller's bound. Failures reach FileBytes.error through
 * Failed, and the stat fields are turned into an identity through Described, which both the read
 * and StatFile share.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "base/file_descriptor.h"

namespace zonero {
namespace {

// A file on a path through something that is no folder is missing, as on a missing one.
FileBytes Failed(int error) {
    FileBytes failed;
    // So ENOTDIR, from a path such as a/b where a is a file, reports as ENOENT.
    failed.error = error == ENOTDIR ? ENOENT : error;
    return failed;
}

// What `st` tells of a file: its identity, and EINVAL when it is no regular file.
FileBytes Described(const struct stat& st) {
    constexpr long long kNsPerSecond = 1'000'000'000;
    FileBytes described;
    // Times become whole nanoseconds: a modification at 5 s plus 7 ns gives 5000000007.
    described.identity = {st.st_dev, st.st_ino, st.st_size,
                          st.st_mtim.tv_sec * kNsPerSecond + st.st_mtim.tv_nsec,
                          st.st_ctim.tv_sec * kNsPerSecond + st.st_ctim.tv_nsec};
    described.error = S_ISREG(st.st_mode) ? 0 : EINVAL;
    return described;
}

}  // namespace

void ReserveFileBuffer(std::string& buffer, std::size_t bytes) {
    buffer.reserve(bytes);
    // 2 << 20 is 2 MiB; only the whole, aligned large pages inside the reserved span are advised.
    constexpr std::uintptr_t kLargePage = 2 << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t begin = (at + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t end = (at + buffer.capacity()) & ~(kLargePage - 1);
    if (begin < end) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

FileBytes ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                          LastLink lastLink) {
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                      (lastLink == LastLink::Refuse ? O_NOFOLLOW : 0);
    FileDescriptor fd;
    // Retried only when a signal interrupts the open.
    do {
        fd = FileDescriptor(::open(file.c_str(), flags));
    } while (!fd.IsOpen() && errno == EINTR);
    struct stat st {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &st) != 0) {
        return Failed(errno);
    }
    FileBytes result = Described(st);
    if (result.error != 0) {
        return result;
    }
    // Refused before any buffer is reserved.
    if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        result.error = EFBIG;
        return result;
    }
    // The size may change while reading; one byte more than allowed shows a file that grew
    // past the bound.
    ReserveFileBuffer(result.bytes, static_cast<std::size_t>(st.st_size) + 1);
    result.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == result.bytes.size()) {
            // A full buffer already past maxBytes means the file grew beyond the bound.
            if (have > maxBytes) {
                return Failed(EFBIG);
            }
            // Grows to double plus one, capped at maxBytes + 1: a 10-byte file that grows starts
            // at 11 bytes, then 23.
            result.bytes.resize(std::min(maxBytes + 1, have * 2 + 1));
        }
        const ssize_t count =
            ::read(fd.Get(), result.bytes.data() + have, result.bytes.size() - have);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failed(errno);
        }
        // End of file trims the spare byte, so the string holds exactly what was read.
        if (count == 0) {
            result.bytes.resize(have);
            return result;
        }
        have += static_cast<std::size_t>(count);
    }
}

FileBytes StatFile(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? Described(st) : Failed(errno);
}

}  // namespace zonero
