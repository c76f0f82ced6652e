#pragma once

#include <string>

namespace zonero {

// Texts the frame shows about the game, built from the hint count. The word "hints"
// stays plural for every count, 1 included.

// The status bar's hint pane: "Hints 3 ".
std::string HintsPaneText(int hints);

// The "Good Job!" dialog's congratulation: "You finished using only 3 hints".
std::string GoodJobDialogMessage(int hints);

// The message box of a right guess that does not enter the high score table:
// "You finished using only 3 hints.".
std::string GoodJobBoxMessage(int hints);

}  // namespace zonero
