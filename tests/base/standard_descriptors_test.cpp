#include "base/standard_descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace zonero {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Runs the call in a child with `closed` closed. The child's exit status: 0 when each
// closed descriptor is /dev/null open for reading and writing and each open one still
// refers to its own file, 1 + the first descriptor found wrong otherwise.
int StatusWithClosed(const std::vector<int>& closed) {
    const pid_t child = ::fork();
    if (child == 0) {
        struct stat null {};
        ::stat("/dev/null", &null);
        std::array<struct stat, 3> before{};
        for (int fd = 0; fd <= 2; ++fd) {
            ::fstat(fd, &before[static_cast<std::size_t>(fd)]);
        }
        for (const int fd : closed) {
            ::close(fd);
        }
        OpenClosedStandardDescriptors();
        for (int fd = 0; fd <= 2; ++fd) {
            struct stat now {};
            const bool open = ::fstat(fd, &now) == 0;
            const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
            const bool right = wasClosed
                                   ? open && S_ISCHR(now.st_mode) && now.st_rdev == null.st_rdev &&
                                         (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR
                                   : open && SameFile(now, before[static_cast<std::size_t>(fd)]);
            if (!right) {
                ::_exit(1 + fd);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A closed descriptor would otherwise be taken by the next file or connection opened,
// and messages meant for stderr would go into it.
TEST(StandardDescriptors, ClosedOnesOpenOnDevNullAndOpenOnesStay) {
    const struct {
        const char* what;
        std::vector<int> closed;
    } cases[] = {
        {"stderr closed", {2}},          {"stdin closed", {0}}, {"stdin and stderr closed", {0, 2}},
        {"all three closed", {0, 1, 2}}, {"none closed", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusWithClosed(c.closed), 0) << c.what;
    }
}

}  // namespace zonero
