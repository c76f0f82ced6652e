#pragma once

// The solver as the rest of the program sees it: whether clues fix a board and which
// colours they leave each square, the deduction aid's verdict and the thread that gives
// it, the par of a board and the thread that finds it. Its search, swaps and hitting sets
// are its own business.

#include "model/solver/board_count.h"
#include "model/solver/clue_judge.h"
#include "model/solver/clue_verdict.h"
#include "model/solver/par.h"
#include "model/solver/par_keeper.h"
