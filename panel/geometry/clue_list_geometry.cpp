/*
 * Holds plain arithmetic for the clue list's height and scroll position.
 */
#include "panel/geometry/clue_list_geometry.h"

#include <algorithm>

namespace zonero {

int ClueListHeight(int panelHeight, int listTop, int listLeft) {
    return std::max(panelHeight - listTop - listLeft, 0);
}

int FirstRowShowing(int row, int firstVisible, int clientHeight, int rowHeight) {
    const int fullRows = rowHeight > 0 ? clientHeight / rowHeight : 0;
    if (row < firstVisible || fullRows == 0) {
        return row;
    }
    // A row below the last full row becomes the bottom full row: with row 12, first row 5 and 6
    // full rows, the result is 7, which shows rows 7 to 12.
    if (row >= firstVisible + fullRows) {
        return row - fullRows + 1;
    }
    return firstVisible;
}

}  // namespace zonero
