/*
 * Gives the board's hidden widget an ATK table of 64 cells, one GObject per square. The table and
 * cell types implement ATK's table, table-cell and component interfaces from shared state in
 * ZoneroBoardAccessible: the layout, the cursor's cell index and whether the board has the focus.
 * Each cell callback reaches that state through its container. AccessibleBoard builds the table
 * with its cells, then updates layout, names, cursor and focus, emitting the state changes and
 * active-descendant signals that let readers follow the cursor.
 */
#include "view/accessible_board.h"

#include <array>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/translation.h>
#include <wx/window.h>

#include "accessible/accessible_text.h"
#include "accessible/hidden_widget.h"
#include "model/board.h"

// The table and its cells, as GObject types. Cells are numbered row by row, as readers count a
// table's children; the board numbers its squares column by column.

GType zonero_board_cell_get_type();
GType zonero_board_accessible_get_type();

namespace {

// The constructor adds exactly this many items, so every index from 0 to 63 that Cell receives
// names an existing cell.
constexpr int kCells = zonero::kBoardSide * zonero::kBoardSide;

// An item that is a table cell too.
struct ZoneroBoardCell {
    // The parent must stay the first member so that GObject casts between ZoneroItem and this type
    // stay valid.
    ZoneroItem parent;
};
struct ZoneroBoardCellClass {
    ZoneroItemClass parent_class;
};

// Its items are the cells.
struct ZoneroBoardAccessible {
    // Again first, for the same GObject cast rule.
    ZoneroItems parent;
    // Copied in by SetLayout and read by CellGetExtents whenever a reader asks for a cell's place.
    zonero::BoardLayout layout;  // in the widget's own coordinates
    // Row-major index of the cursor's cell, 0 to 63; the zeroed instance starts it at 0.
    int cursor;
    // While true, the cursor cell reports FOCUSED and cursor moves emit focus events; while false,
    // only selection changes are sent.
    gboolean focused;
};
struct ZoneroBoardAccessibleClass {
    ZoneroItemsClass parent_class;
};

ZoneroBoardAccessible* AsBoard(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_board_accessible_get_type(),
                                      ZoneroBoardAccessible);
}

// Returns the cell without adding a reference; callers handing it out, such as BoardRefAt, add
// their own. `index` must lie in 0..63.
AtkObject* Cell(gpointer board, int index) {
    return ATK_OBJECT(g_ptr_array_index(zonero::AsItems(board)->items, static_cast<guint>(index)));
}

// --- cells ---

void CellGetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                    AtkCoordType coordType) {
    // The outputs are zeroed first, so a cell without a container reports an empty box at 0,0.
    const ZoneroItem* cell = zonero::AsItem(component);
    *x = *y = *width = *height = 0;
    if (cell->container == nullptr) {
        return;
    }
    gint tableX = 0;
    gint tableY = 0;
    // The table's origin in the requested coordinate type; the square's rectangle, in widget
    // coordinates, is offset onto it.
    atk_component_get_extents(ATK_COMPONENT(cell->container), &tableX, &tableY, nullptr, nullptr,
                              coordType);
    // Before the view has a size no square is on the board.
    const zonero::BoardLayout& layout = AsBoard(cell->container)->layout;
    // Index 10 gives column 10 % 8 = 2 and row 10 / 8 = 1, the square C2.
    const zonero::PixelRect square =
        layout.squareSize > 0 ? zonero::GetSquareRect(layout, {cell->index % zonero::kBoardSide,
                                                               cell->index / zonero::kBoardSide})
                              : zonero::PixelRect{};
    *x = tableX + square.left;
    *y = tableY + square.top;
    *width = square.Width();
    *height = square.Height();
}

// A cell takes no focus of its own (ATK's default): the board moves it with the cursor.
void CellComponentInit(AtkComponentIface* iface) {
    // Only the extents are overridden; the other component functions keep ATK's defaults.
    iface->get_extents = CellGetExtents;
}

// Index 10 gives row 1, column 2; every cell has a position, so this always succeeds.
gboolean CellGetPosition(AtkTableCell* tableCell, gint* row, gint* column) {
    const ZoneroItem* cell = zonero::AsItem(tableCell);
    *row = cell->index / zonero::kBoardSide;
    *column = cell->index % zonero::kBoardSide;
    return TRUE;
}

// Each square is one cell wide and high; the same function serves both spans.
gint CellSpan(AtkTableCell*) {
    return 1;
}

gboolean CellGetRowColumnSpan(AtkTableCell* tableCell, gint* row, gint* column, gint* rowSpan,
                              gint* columnSpan) {
    CellGetPosition(tableCell, row, column);
    *rowSpan = 1;
    *columnSpan = 1;
    return TRUE;
}

// The caller receives a reference of its own; a cell without a container has no table.
AtkObject* CellGetTable(AtkTableCell* tableCell) {
    AtkObject* table = zonero::AsItem(tableCell)->container;
    return table != nullptr ? ATK_OBJECT(g_object_ref(table)) : nullptr;
}

void CellTableCellInit(AtkTableCellIface* iface) {
    iface->get_column_span = CellSpan;
    iface->get_row_span = CellSpan;
    iface->get_position = CellGetPosition;
    iface->get_row_column_span = CellGetRowColumnSpan;
    iface->get_table = CellGetTable;
}

// Chains to the item class's state set, then adds the table-cell states; the cursor's cell alone
// is SELECTED, and FOCUSED only while the board has the focus.
AtkStateSet* CellRefStateSet(AtkObject* object) {
    AtkStateSet* states =
        ATK_OBJECT_CLASS(g_type_class_peek(zonero_item_get_type()))->ref_state_set(object);
    const ZoneroItem* cell = zonero::AsItem(object);
    if (cell->container == nullptr) {
        return states;
    }
    const ZoneroBoardAccessible* board = AsBoard(cell->container);
    // The count 3 matches the array's three states.
    atk_state_set_add_states(
        states, std::array{ATK_STATE_FOCUSABLE, ATK_STATE_SELECTABLE, ATK_STATE_TRANSIENT}.data(),
        3);
    if (board->cursor == cell->index) {
        atk_state_set_add_state(states, ATK_STATE_SELECTED);
        if (board->focused) {
            atk_state_set_add_state(states, ATK_STATE_FOCUSED);
        }
    }
    return states;
}

// --- the table ---

AtkObject* BoardRefAt(AtkTable* table, gint row, gint column) {
    // A position off the 8 by 8 table has no cell.
    if (row < 0 || row >= zonero::kBoardSide || column < 0 || column >= zonero::kBoardSide) {
        return nullptr;
    }
    // Row-major: row 2, column 3 gives cell 19, returned with a new reference.
    return ATK_OBJECT(g_object_ref(Cell(table, row * zonero::kBoardSide + column)));
}

// Inverse of the next two: 19 gives back column 19 % 8 = 3 and row 19 / 8 = 2.
gint BoardIndexAt(AtkTable*, gint row, gint column) {
    return row * zonero::kBoardSide + column;
}

gint BoardColumnAtIndex(AtkTable*, gint index) {
    return index % zonero::kBoardSide;
}

gint BoardRowAtIndex(AtkTable*, gint index) {
    return index / zonero::kBoardSide;
}

// The board is square, so this serves as both row and column count.
gint BoardSide(AtkTable*) {
    return zonero::kBoardSide;
}

// Only the cursor's cell counts as selected.
gboolean BoardIsSelected(AtkTable* table, gint row, gint column) {
    return AsBoard(table)->cursor == row * zonero::kBoardSide + column;
}

void BoardTableInit(AtkTableIface* iface) {
    iface->ref_at = BoardRefAt;
    iface->get_index_at = BoardIndexAt;
    iface->get_column_at_index = BoardColumnAtIndex;
    iface->get_row_at_index = BoardRowAtIndex;
    iface->get_n_columns = BoardSide;
    iface->get_n_rows = BoardSide;
    iface->is_selected = BoardIsSelected;
}

// MANAGES_DESCENDANTS tells readers that the focus among the cells is reported through
// active-descendant-changed rather than each cell's own focus.
AtkStateSet* BoardRefStateSet(AtkObject* object) {
    AtkStateSet* states =
        ATK_OBJECT_CLASS(g_type_class_peek(zonero_items_get_type()))->ref_state_set(object);
    atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
    return states;
}

// Converts the board's column and row to the table's row-major order: column 3, row 2 gives 19.
int CellIndex(zonero::BoardSquare square) {
    return square.row * zonero::kBoardSide + square.column;
}

}  // namespace

// GObject's type macros cast in C's way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"

G_DEFINE_TYPE_WITH_CODE(ZoneroBoardCell, zonero_board_cell, zonero_item_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, CellComponentInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE_CELL, CellTableCellInit))

static void zonero_board_cell_init(ZoneroBoardCell*) {}

// Cells override ref_state_set; CellRefStateSet chains to the item class itself.
static void zonero_board_cell_class_init(ZoneroBoardCellClass* klass) {
    ATK_OBJECT_CLASS(klass)->ref_state_set = CellRefStateSet;
}

// The table type derives from zonero_items and adds the ATK table interface.
G_DEFINE_TYPE_WITH_CODE(ZoneroBoardAccessible, zonero_board_accessible, zonero_items_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TABLE, BoardTableInit))

// GObject zeroes a new instance: the cursor on A1, no focus, no layout.
static void zonero_board_accessible_init(ZoneroBoardAccessible*) {}

// The table's state set adds MANAGES_DESCENDANTS to what its parent class reports.
static void zonero_board_accessible_class_init(ZoneroBoardAccessibleClass* klass) {
    ATK_OBJECT_CLASS(klass)->ref_state_set = BoardRefStateSet;
}

#pragma GCC diagnostic pop

namespace zonero {

// m_table takes the one reference AttachHiddenWidget returns.
AccessibleBoard::AccessibleBoard(wxWindow& board)
    : m_table(AttachHiddenWidget(board, zonero_board_accessible_get_type())) {
    atk_object_set_role(m_table, ATK_ROLE_TABLE);
    atk_object_set_name(m_table, _("Board").utf8_str().data());
    // Cells are added in order, so item i is cell i, row-major.
    for (int i = 0; i < kCells; ++i) {
        AddItem(m_table, zonero_board_cell_get_type(), ATK_ROLE_TABLE_CELL);
    }
}

// Releases the one reference the constructor took.
AccessibleBoard::~AccessibleBoard() {
    g_object_unref(m_table);
}

// No event is sent; readers see the new places the next time they ask for extents.
void AccessibleBoard::SetLayout(const BoardLayout& layout) {
    AsBoard(m_table)->layout = layout;
}

void AccessibleBoard::SetSquareName(BoardSquare square, const wxString& name) {
    SetAtkName(Cell(m_table, CellIndex(square)), name);
}

// Does nothing when the cursor stays on the same cell, so no repeated events are sent.
void AccessibleBoard::SetCursor(BoardSquare square) {
    ZoneroBoardAccessible* board = AsBoard(m_table);
    const int index = CellIndex(square);
    if (index == board->cursor) {
        return;
    }
    // Both cells are fetched before the cursor changes, while the old index is still known.
    AtkObject* old = Cell(m_table, board->cursor);
    AtkObject* cell = Cell(m_table, index);
    // Set before any notification, so a reader that queries state sets during these events already
    // sees the new cursor.
    board->cursor = index;
    atk_object_notify_state_change(old, ATK_STATE_SELECTED, FALSE);
    if (board->focused) {
        atk_object_notify_state_change(old, ATK_STATE_FOCUSED, FALSE);
        // The signal carries the newly focused cell. This, and the focus change, are sent only
        // while the board has the keyboard.
        g_signal_emit_by_name(m_table, "active-descendant-changed", cell);
    }
    atk_object_notify_state_change(cell, ATK_STATE_SELECTED, TRUE);
    if (board->focused) {
        atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, TRUE);
    }
}

// Does nothing when the focus is unchanged; the stored gboolean is compared as zero or non-zero.
void AccessibleBoard::SetFocused(bool focused) {
    ZoneroBoardAccessible* board = AsBoard(m_table);
    if ((board->focused != FALSE) == focused) {
        return;
    }
    board->focused = focused ? TRUE : FALSE;
    AtkObject* cell = Cell(m_table, board->cursor);
    if (focused) {
        // On gaining the focus, the active descendant is named before the cell reports FOCUSED. On
        // losing it, only FOCUSED is cleared; the cell stays SELECTED.
        g_signal_emit_by_name(m_table, "active-descendant-changed", cell);
    }
    atk_object_notify_state_change(cell, ATK_STATE_FOCUSED, focused ? TRUE : FALSE);
}

void AccessibleBoard::Announce(const wxString& text) {
    const ZoneroBoardAccessible* board = AsBoard(m_table);
    // The cursor cell is given as the focused object only while the board has the focus; otherwise
    // null, and the focused window's own object is used.
    zonero::Announce(text, m_table, board->focused ? Cell(m_table, board->cursor) : nullptr);
}

}  // namespace zonero
