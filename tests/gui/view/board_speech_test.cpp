// What a screen reader gets from the board: the texts of squares, clues and readings, and
// the board's accessible table as the toolkit hands it to the reader's bridge.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "accessible/board_speech.h"
#include "tests/gui/view/gui_fixture.h"
#include "view/board_keys.h"

namespace zonero::test {
namespace {

// A game on a board whose columns are, pair by pair, red, green, blue and white.
Board ColumnPairsBoard() {
    // Each square gets 1 + column / 2, so columns A and B hold 1, C and D hold 2, E and F hold 3,
    // and G and H hold 4; for example, column 5 (F) gives 1 + 2 = 3. Every row of a column is the
    // same.
    Board secret{};
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            secret[SquareIndex(column, row)] = 1 + column / 2;
        }
    }
    return secret;
}

// Paints every square of the guess through the game, one PaintSquare call per square, so the game
// sees ordinary paint steps rather than a board handed over at once.
void PaintGuess(Game& game, const Board& guess) {
    for (int column = 0; column < kBoardSide; ++column) {
        for (int row = 0; row < kBoardSide; ++row) {
            game.PaintSquare(column, row, guess[SquareIndex(column, row)]);
        }
    }
}

// A square {column, row} is spoken zero-based as letter then number: {4, 3} is E4, and {7, 7} is
// H8. Colour 0 is spoken as not painted.
TEST(BoardSpeechTest, SquaresSayTheirColourAndWhatTheGameKnows) {
    struct Case {
        BoardSquare square;
        ColourCode guess;
        ColourCode secret;
        bool submitted;
        bool ruledOut;
        const char* said;
    };
    const Case cases[] = {
        {{4, 3}, 2, 2, false, false, "E4, green"},
        {{0, 0}, 0, 1, false, false, "A1, not painted"},
        {{7, 7}, 1, 1, false, true, "H8, red, ruled out"},
        // Before the submission the secret says nothing.
        {{4, 3}, 2, 3, false, false, "E4, green"},
        {{4, 3}, 2, 3, true, false, "E4, green, wrong, it is blue"},
        {{4, 3}, 0, 4, true, false, "E4, not painted, wrong, it is white"},
        {{4, 3}, 3, 3, true, false, "E4, blue"},
        // Once revealed the aid's marks are over: the truth is shown instead.
        {{4, 3}, 3, 3, true, true, "E4, blue"},
    };
    for (const Case& c : cases) {
        // Each case starts a fresh game, so one case's paint, submission or marks never leak into
        // the next.
        const std::size_t i = SquareIndex(c.square.column, c.square.row);
        Board secret{};
        // Every other square is red, so the case's own square is the only one whose secret the
        // case chooses.
        secret.fill(1);
        secret[i] = c.secret;
        Game game;
        game.NewGame(secret);
        game.PaintSquare(c.square.column, c.square.row, c.guess);
        // The wrong-square text depends on the submission: before it, the first and fourth cases
        // say the same thing even though the secrets differ.
        if (c.submitted) {
            game.Submit(0);
        }
        SquareColours ruledOut{};
        // Only the tested square can be marked. All other entries stay zero, so no other square is
        // ruled out.
        ruledOut[i] = c.ruledOut ? 0xFF : 0;
        EXPECT_EQ(SquareDescription(game, c.square, ruledOut).utf8_string(), c.said);
    }
}

// A clue {column, row, colours} covers the 2x2 area from that square: {2, 2} spans C3 to D4.
// Counts are spoken in the order red, green, blue, white, and colours with a zero count are left
// out.
TEST(BoardSpeechTest, CluesReadInWordsInColourOrder) {
    struct Case {
        Clue clue;
        bool unpainted;
        const char* said;
    };
    const Case cases[] = {
        {{2, 2, {1, 1, 3, 4}}, false, "C3 to D4: two red, one blue, one white"},
        {{6, 6, {4, 4, 4, 4}}, true, "G7 to H8: four white, some squares not painted"},
        {{0, 0, {2, 3, 3, 3}}, false, "A1 to B2: one green, three blue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClueWords(c.clue, c.unpainted), c.said);
    }
    // A hint says the newest clue, whether it is the area's first asking or not.
    Game game;
    // The first hint comes before any paint, so its area A1 to B2 (all red) carries the
    // not-painted tail.
    game.NewGame(ColumnPairsBoard());
    game.AskHint(0, 0);
    EXPECT_EQ(HintAnnouncement(game), "A1 to B2: four red, some squares not painted. 1 hint used");
    // Six more hints in column C raise the count to 7 with the second A1 hint, so every asking
    // counts, including a repeat of an area.
    for (int row = 1; row <= 6; ++row) {
        game.AskHint(2, row);
    }
    // Painting the whole secret leaves no unpainted square, so the repeated A1 clue loses its
    // tail.
    PaintGuess(game, ColumnPairsBoard());
    game.AskHint(0, 0);
    EXPECT_EQ(HintAnnouncement(game), "A1 to B2: four red. 7 hints used");
}

// A right guess names the hint count; a wrong one names only how many squares differ, with "square
// differs" for one and "squares differ" for more.
TEST(BoardSpeechTest, VerdictsTalliesAndReadings) {
    // Five hints, then a guess with `wrong` squares off the secret.
    const auto verdict = [](int wrong) {
        Game game;
        game.NewGame(ColumnPairsBoard());
        for (int column = 0; column < 5; ++column) {
            game.AskHint(column, 0);
        }
        Board guess = ColumnPairsBoard();
        // Indices 0, 5, 10 and so on are distinct and below 64 for up to 12 squares, and the
        // secret holds no 0. So each cleared square adds exactly one difference: 12 gives 55 as
        // the last index.
        for (int k = 0; k < wrong; ++k) {
            guess[static_cast<std::size_t>(k * 5)] = 0;
        }
        PaintGuess(game, guess);
        game.Submit(0);
        return SubmissionAnnouncement(game);
    };
    EXPECT_EQ(verdict(0), "The guess is right, using 5 hints");
    EXPECT_EQ(verdict(1), "The guess is wrong: 1 square differs");
    EXPECT_EQ(verdict(12), "The guess is wrong: 12 squares differ");
    // Colour code 1 reads as Red, and the total is spoken against a fixed "of 16".
    EXPECT_EQ(TallyName(1, 12), "Red: 12 of 16");
    EXPECT_EQ(TallyName(4, 0), "White: 0 of 16");
    // The row number and column letter are derived from zero-based indices: row 3 reads "Row 4",
    // and column 4 reads "Column E". The square texts are joined with semicolons.
    EXPECT_EQ(RowReading(3, {"A4, red", "B4, not painted"}), "Row 4: A4, red; B4, not painted");
    EXPECT_EQ(ColumnReading(4, {"E1, blue"}), "Column E: E1, blue");

    // Only the clues whose area holds the square, in the list's order, each with its flag
    // of unpainted squares.
    Game game;
    game.NewGame(ColumnPairsBoard());
    Board guess = ColumnPairsBoard();
    // F5 is left unpainted, so any clue whose area holds F5 carries the not-painted tail.
    guess[SquareIndex(5, 4)] = 0;
    PaintGuess(game, guess);
    // The four areas are D3-E4, A1-B2, E4-F5 and F4-G5. Only the first and third hold E4, and none
    // holds H8.
    game.AskHint(3, 2);
    game.AskHint(0, 0);
    game.AskHint(4, 3);
    game.AskHint(5, 3);
    EXPECT_EQ(CluesReading(game, {4, 3}),
              "Clues over E4: D3 to E4: two green, two blue; E4 to F5: four blue, some squares "
              "not painted");
    EXPECT_EQ(CluesReading(game, {7, 7}), "No clue covers H8");

    Game summary;
    summary.NewGame(ColumnPairsBoard());
    summary.AskHint(0, 0);
    for (int row = 0; row < 3; ++row) {
        summary.PaintSquare(0, row, 1);
    }
    // Three red squares on A1-A3 and five blue on E1-E5 make 8 painted squares and 64 - 8 = 56 not
    // painted. Unlike clue words, the summary keeps the zero counts.
    for (int row = 0; row < 5; ++row) {
        summary.PaintSquare(4, row, 3);
    }
    EXPECT_EQ(SummaryReading(summary, {}),
              "Painted: 3 red, 0 green, 5 blue, 0 white; 56 not painted. 1 hint used");
    Game hinted;
    hinted.NewGame(ColumnPairsBoard());
    for (int column = 0; column < 4; ++column) {
        hinted.AskHint(column, 0);
    }
    // The second argument, when given, follows the hint count as a sentence of its own.
    EXPECT_EQ(SummaryReading(hinted, "The clues fix the board"),
              "Painted: 0 red, 0 green, 0 blue, 0 white; 64 not painted. 4 hints used. The "
              "clues fix the board");
}

// The board's table as the toolkit gives it to a reader's bridge, driven by keys.
class AccessibleBoardTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        Board secret{};
        // The expectations below rely on this layout: columns A and B are red, C and D green, E
        // and F blue, and G and H white. So A2 is red, E4 blue, and the area B1 to C2 holds two
        // red and two green.
        for (int k = 0; k < 64; ++k) {
            secret[static_cast<std::size_t>(k)] = 1 + (k / 16);
        }
        game.NewGame(secret);
        // The table is found by role among the view's children, not by position. If several
        // children matched, the last one would win.
        for (wxWindow* child : view->GetChildren()) {
            AtkObject* accessible = gtk_widget_get_accessible(child->GetHandle());
            if (atk_object_get_role(accessible) == ATK_ROLE_TABLE) {
                table = accessible;
            }
        }
        ASSERT_NE(table, nullptr);
        // The unary plus turns the capture-less lambda into a plain function pointer, which
        // G_CALLBACK can cast. Each announcement's text is appended to the fixture's vector.
        g_signal_connect(table, "announcement",
                         G_CALLBACK(+[](AtkObject*, gchar* text, gpointer data) {
                             static_cast<std::vector<std::string>*>(data)->push_back(text);
                         }),
                         &announced);
    }

    void TearDown() override {
        // Handlers are matched by their data pointer, so the handler that writes into this
        // fixture's vector is removed before the fixture goes.
        g_signal_handlers_disconnect_matched(table, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                             &announced);
        GuiFixture::TearDown();
    }

    // The key-down event goes straight to the view's handlers, with no real keyboard involved.
    void Key(int keyCode) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCode;
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
    }

    // The board's accessible focus follows the keyboard's, after the toolkit's own.
    void Focus(wxEventType type) {
        if (type == wxEVT_SET_FOCUS) {
            view->SetFocus();
        }
        wxFocusEvent event(type, view->GetId());
        event.SetEventObject(view);
        view->ProcessWindowEvent(event);
        wxTheApp->ProcessPendingEvents();
    }

    // Cells count row by row, as a table's children do.
    AtkObject* Cell(int column, int row) {
        // ATK takes the row before the column, the reverse of this helper's order.
        AtkObject* cell = atk_table_ref_at(ATK_TABLE(table), row, column);
        // The reference returned by ref_at is dropped at once, which relies on the table holding
        // its own.
        g_object_unref(cell);  // the table keeps it
        return cell;
    }

    std::string Name(int column, int row) { return atk_object_get_name(Cell(column, row)); }

    // The state set is a new reference and is released once the one state has been read.
    bool HasState(AtkObject* object, AtkStateType state) {
        AtkStateSet* states = atk_object_ref_state_set(object);
        const bool has = atk_state_set_contains_state(states, state) != FALSE;
        g_object_unref(states);
        return has;
    }

    AtkObject* table = nullptr;
    std::vector<std::string> announced;
};

TEST_F(AccessibleBoardTest, IsATableOfTheSquaresWhereTheyAreDrawn) {
    EXPECT_STREQ(atk_object_get_name(table), "Board");
    EXPECT_EQ(atk_object_get_n_accessible_children(table), 64);
    EXPECT_EQ(atk_table_get_n_rows(ATK_TABLE(table)), 8);
    EXPECT_EQ(atk_table_get_n_columns(ATK_TABLE(table)), 8);
    gint tableX = 0;
    gint tableY = 0;
    // Extents are window-relative, so the cells' offsets from the table's origin are compared with
    // the layout's rectangles.
    atk_component_get_extents(ATK_COMPONENT(table), &tableX, &tableY, nullptr, nullptr,
                              ATK_XY_WINDOW);
    for (const BoardSquare square : {BoardSquare{0, 0}, BoardSquare{4, 3}, BoardSquare{7, 7}}) {
        AtkObject* cell = Cell(square.column, square.row);
        EXPECT_EQ(atk_object_get_role(cell), ATK_ROLE_TABLE_CELL);
        EXPECT_EQ(Name(square.column, square.row), SquareName(square) + ", not painted");
        gint x = 0, y = 0, width = 0, height = 0;
        atk_component_get_extents(ATK_COMPONENT(cell), &x, &y, &width, &height, ATK_XY_WINDOW);
        const PixelRect drawn = GetSquareRect(view->GetLayout(), square);
        EXPECT_EQ(wxRect(x - tableX, y - tableY, width, height),
                  wxRect(drawn.left, drawn.top, drawn.Width(), drawn.Height()))
            << SquareName(square);
        // The -1 starting values keep an unfilled position from passing as square A1.
        gint row = -1, column = -1;
        atk_table_cell_get_position(ATK_TABLE_CELL(cell), &row, &column);
        EXPECT_EQ(row, square.row);
        EXPECT_EQ(column, square.column);
    }
}

TEST_F(AccessibleBoardTest, CursorCellIsSelectedAndFocusedWhileTheBoardHasTheKeys) {
    // With focus gone, the arrow keys still move the cursor from A1 to B2. The cursor cell is
    // selected but not focused until the view regains the keys.
    Focus(wxEVT_KILL_FOCUS);
    Key(WXK_RIGHT);
    Key(WXK_DOWN);
    EXPECT_TRUE(HasState(Cell(1, 1), ATK_STATE_SELECTED));
    EXPECT_FALSE(HasState(Cell(0, 0), ATK_STATE_SELECTED));
    EXPECT_FALSE(HasState(Cell(1, 1), ATK_STATE_FOCUSED));
    Focus(wxEVT_SET_FOCUS);
    EXPECT_TRUE(HasState(Cell(1, 1), ATK_STATE_FOCUSED));
    Key(WXK_RIGHT);
    EXPECT_TRUE(HasState(Cell(2, 1), ATK_STATE_FOCUSED));
    EXPECT_FALSE(HasState(Cell(1, 1), ATK_STATE_FOCUSED));
    Focus(wxEVT_KILL_FOCUS);
    EXPECT_FALSE(HasState(Cell(2, 1), ATK_STATE_FOCUSED));
    EXPECT_TRUE(HasState(Cell(2, 1), ATK_STATE_SELECTED));
}

TEST_F(AccessibleBoardTest, NamesFollowPaintUndoClearAndSubmission) {
    // Key '3' paints the cursor square, A1, in colour 3, and the cell name follows Undo and Redo.
    Key('3');
    EXPECT_EQ(Name(0, 0), "A1, blue");
    game.Undo();
    EXPECT_EQ(Name(0, 0), "A1, not painted");
    game.Redo();
    EXPECT_EQ(Name(0, 0), "A1, blue");
    Key(WXK_DOWN);
    Key('1');
    // ClearGuess unpaints both A1 and A2, so the A2 painted on the next line is the only paint at
    // submission.
    game.ClearGuess();
    EXPECT_EQ(Name(0, 0), "A1, not painted");
    EXPECT_EQ(Name(0, 1), "A2, not painted");
    Key('1');  // A2 is red in the secret
    game.Submit(0);
    EXPECT_EQ(Name(0, 1), "A2, red");
    // E4 was never painted and its secret is blue, so after the submission it says both.
    EXPECT_EQ(Name(4, 3), "E4, not painted, wrong, it is blue");
}

TEST_F(AccessibleBoardTest, RuledOutSquaresSaySo) {
    Key('2');
    SquareColours ruledOut{};
    ruledOut[SquareIndex(0, 0)] = 0xFF;
    view->SetRuledOut(ruledOut);
    EXPECT_EQ(Name(0, 0), "A1, green, ruled out");
    // An empty mark array removes the ruled-out tail again.
    view->SetRuledOut({});
    EXPECT_EQ(Name(0, 0), "A1, green");
}

TEST_F(AccessibleBoardTest, HintsAndReadingKeysAreAnnounced) {
    Key(WXK_RIGHT);
    // The cursor sits on B1, so the hint covers B1 to C2 with nothing painted yet.
    Key('h');
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.back(),
              "B1 to C2: two red, two green, some squares not painted. 1 hint used");
    // Announce uses the same signal as the hint, so anything the view announces reaches the
    // reader.
    view->Announce("said");
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced.back(), "said");
    Key('1');
    Key('r');
    // Only the start of the long row and column readings is compared. Key '1' has painted B1 red
    // by now.
    EXPECT_EQ(announced.back().substr(0, 38), "Row 1: A1, not painted; B1, red; C1, n");
    Key('c');
    EXPECT_EQ(announced.back().substr(0, 25), "Column B: B1, red; B2, no");
    Key('l');
    EXPECT_EQ(announced.back(),
              "Clues over B1: B1 to C2: two red, two green, some squares not painted");
    Key('s');
    EXPECT_EQ(announced.back(),
              "Painted: 1 red, 0 green, 0 blue, 0 white; 63 not painted. 1 hint used");
    // The focused cell's description carries it too, for readers without announcements.
    Focus(wxEVT_SET_FOCUS);
    Key('s');
    EXPECT_STREQ(atk_object_get_description(Cell(1, 0)), announced.back().c_str());
}

}  // namespace
}  // namespace zonero::test
