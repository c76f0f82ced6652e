/*
 * Makes the settings folder and takes an exclusive flock on a lock file beside a given file,
 * waiting a bounded time. LockBesideFile first makes the folder, then opens or creates
 * `file`.lock, then polls flock without blocking until it succeeds, fails outright or passes its
 * deadline. The returned StoreLock holds the lock for as long as its descriptor stays open. A lock
 * file that cannot be opened or locked is reported once per run, but a timeout is not.
 */
#include "store/store_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <system_error>
#include <thread>

#include "base/said_once.h"

namespace zonero {
namespace {

// A lock that cannot be taken at all stops every save it guards; said once per run.
void SayLockFailedOnce(const std::filesystem::path& lockFile, int error) {
    if (FirstTimeThisRun("lock " + lockFile.native())) {
        std::cerr << "Zonero: the lock file " << lockFile
                  << " cannot be used: " << std::generic_category().message(error)
                  << "; what it guards is not saved.\n";
    }
}

}  // namespace

bool MakeFolder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        // Builds the path one component at a time; an existing prefix (EEXIST) is accepted.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    std::error_code error;
    // EEXIST also comes from a plain file with that name, so only a real directory counts as
    // success.
    return std::filesystem::is_directory(folder, error);
}

StoreLock LockBesideFile(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    if (file.empty()) {
        return {{}, false, "there is no home folder"};
    }
    if (!MakeFolder(file.parent_path())) {
        return {{}, false, "its folder cannot be made"};
    }
    auto lockFile = file;
    lockFile += ".lock";
    StoreLock lock{
        FileDescriptor(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600)),
        false,
        {}};
    if (!lock.fd.IsOpen()) {
        SayLockFailedOnce(lockFile, errno);
        return lock;
    }
    // flock has no timeout of its own: try, then sleep a little longer each time.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    // LOCK_NB keeps each attempt from blocking, so the deadline can be honoured; EINTR is retried
    // like a held lock.
    while (::flock(lock.fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            SayLockFailedOnce(lockFile, errno);
            lock.fd = FileDescriptor();
            return lock;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            // The descriptor is closed, so the caller sees no lock; timedOut tells a wait apart
            // from a hard failure.
            lock.fd = FileDescriptor();
            lock.timedOut = true;
            return lock;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        // Pauses go 1, 2, 4 … 32 ms, then stay at 50 ms. A 3000 ms wait therefore makes about 65
        // tries.
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return lock;
}

}  // namespace zonero
