#pragma once

namespace zonero {

// The interface settings and the main window's geometry, as one value: read once at
// start, changed by the Settings dialog and the window, stored at exit.
struct Preferences {
    bool swapButtons = false;  // the left button paints, the right one asks hints
    bool alwaysOnTop = false;
    bool textMode = false;      // clues as text instead of colour squares
    bool highlightMode = true;  // clues over unpainted squares in red
    int width = 582;            // outer size of the window in its normal state
    int height = 451;
    bool maximized = false;
    bool colourSymbols = false;  // a symbol on each colour square, for play without colour
    bool resumeGame = false;     // an unfinished game is kept at exit and continued at start
    bool cluesFixBoard = false;  // say after each hint whether the clues leave one board

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

}  // namespace zonero
