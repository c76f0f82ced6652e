#pragma once

#include <wx/string.h>

#include "view/geometry/board_layout.h"

class wxWindow;
struct _AtkObject;

namespace zonero {

// The board as a screen reader sees it: a table of 8 rows and 8 columns named "Board",
// one cell per square, the cursor's cell focused and selected, carried by a hidden widget
// (hidden_widget.h) over the board window.
class AccessibleBoard {
public:
    explicit AccessibleBoard(wxWindow& board);
    ~AccessibleBoard();
    AccessibleBoard(const AccessibleBoard&) = delete;
    AccessibleBoard& operator=(const AccessibleBoard&) = delete;

    // The squares' places in the board window.
    void SetLayout(const BoardLayout& layout);
    void SetSquareName(BoardSquare square, const wxString& name);
    // Moves the focus and selection to the square's cell, with the events of a focus move
    // while the board has the keyboard.
    void SetCursor(BoardSquare square);
    void SetFocused(bool focused);
    // Speaks `text` without moving the focus (see Announce in accessible_text.h).
    void Announce(const wxString& text);

private:
    _AtkObject* m_table = nullptr;  // one reference held
};

}  // namespace zonero
