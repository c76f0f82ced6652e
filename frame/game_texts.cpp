#include "frame/game_texts.h"

std::string HintsPaneText(int hints) {
    return "Hints " + std::to_string(hints) + " ";
}

std::string GoodJobDialogMessage(int hints) {
    return "You finished using only " + std::to_string(hints) + " hints";
}

std::string GoodJobBoxMessage(int hints) {
    return GoodJobDialogMessage(hints) + ".";
}
