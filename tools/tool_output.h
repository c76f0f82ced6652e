#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/board.h"

namespace zonero {

// A board as the tools print it: the eight rows from the top, each the codes of columns A
// to H, separated by blanks.
inline std::string BoardRows(const Board& board) {
    std::string line;
    for (int j = 0; j < kBoardSide; ++j) {
        if (j > 0) {
            line += ' ';
        }
        for (int i = 0; i < kBoardSide; ++i) {
            line += static_cast<char>('0' + board[SquareIndex(i, j)]);
        }
    }
    return line;
}

// Output that could not be written, such as to a full disk, is a failure: the status
// must not claim otherwise.
inline int FinishOutput(const char* program, int status) {
    constexpr int kWriteError = 1;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write the output: %s\n", program, std::strerror(errno));
        return kWriteError;
    }
    return status;
}

}  // namespace zonero
