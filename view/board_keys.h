#pragma once

#include "model/board.h"

namespace zonero {

// What a key pressed on the board does. Kept apart from the window so that one table
// says every key of keyboard play.
enum class BoardKeyAction {
    None,    // not the board's: passed on (Tab moves the focus, accelerators run)
    Ignore,  // swallowed: Enter must never reach a button
    MoveCursor,
    Paint,  // the cursor square takes `colour` (0 clears it)
    Step,   // the cursor square steps as a click of the painting button does
    Hint,   // the hint for the area whose top-left square is the cursor square
    Read,   // speaks `reading`; changes nothing
};

// What a reading key speaks.
enum class BoardReading {
    Row,      // the cursor's row, square by square
    Column,   // the cursor's column
    Clues,    // the clues whose areas cover the cursor square
    Summary,  // squares painted per colour, hints used, the aid's verdict
};

struct BoardKey {
    BoardKeyAction action = BoardKeyAction::None;
    ColourCode colour = 0;  // for Paint
    int columnStep = 0;     // for MoveCursor; +-kBoardSide goes to an edge
    int rowStep = 0;
    BoardReading reading = BoardReading::Row;  // for Read
};

// `keyCode` is the toolkit's key code; keys held with Ctrl or Alt are never the board's.
BoardKey BoardKeyOf(int keyCode, bool withCtrlOrAlt);

// The cursor after a move, held on the board.
BoardSquare MoveBoardCursor(BoardSquare cursor, const BoardKey& key);

// The top-left square of the hint area asked at `cursor`: the area stays on the board.
BoardSquare HintCornerAt(BoardSquare cursor);

}  // namespace zonero
