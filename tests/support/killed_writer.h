#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"

namespace zonero::test {

// A writer of `file` killed in the middle of its write, as by a crash: past a file size
// limit SIGXFSZ ends the process inside write(), which leaves its temporary file behind.
inline void KillAWriterMidWrite(const std::filesystem::path& file) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ReplaceFileAtomically(file, std::string(100000, 'x'), 0600, FailureNotice::LeftToCaller);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
}

}  // namespace zonero::test
