// A game continued from its saved form looks exactly as the game that was left: the
// board, the clue list, the tallies and the hint count.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <wx/image.h>
#include <wx/statusbr.h>

#include "model/board_generator.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/window_render.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;
using test::SharedBoard;
using test::SharedBoardSource;

// A snapshot of all that the frame shows for one game. ExpectSame compares two snapshots part by
// part: the rendered board, the clue list, the four tallies, the hints pane text and the number of
// clue rows.
struct Shown {
    wxImage board;
    wxImage clueList;
    std::array<wxImage, 4> tallies;
    wxString hintsPane;
    std::size_t clueRows = 0;
};

// Queued events run first, so that the renders show the frame after its last game change and not
// the state before the moves.
Shown WhatIsShown(MainFrame& frame) {
    PumpEvents(50);
    Shown shown;
    shown.board = test::RenderWindow(frame.GetView());
    shown.clueList = test::RenderWindow(frame.GetPanel().List());
    // Colour codes run from 1 to 4 and are stored at index code - 1, so code 1 lands in
    // tallies[0].
    for (ColourCode code = 1; code <= 4; ++code) {
        shown.tallies[static_cast<std::size_t>(code - 1)] =
            test::RenderWindow(frame.GetPanel().Tally(code));
    }
    shown.hintsPane = frame.GetStatusBar()->GetStatusText(StatusPanes::kHintsPane);
    shown.clueRows = frame.GetPanel().List().GetItemCount();
    return shown;
}

// With same set to false, every part must differ, not just one. A "before" check then shows that
// each part follows the game state.
void ExpectSame(const Shown& a, const Shown& b, bool same) {
    EXPECT_EQ(test::SameImage(a.board, b.board), same) << "board";
    EXPECT_EQ(test::SameImage(a.clueList, b.clueList), same) << "clue list";
    for (std::size_t k = 0; k < a.tallies.size(); ++k) {
        EXPECT_EQ(test::SameImage(a.tallies[k], b.tallies[k]), same) << "tally " << k + 1;
    }
    EXPECT_EQ(a.hintsPane == b.hintsPane, same) << a.hintsPane << " / " << b.hintsPane;
    EXPECT_EQ(a.clueRows == b.clueRows, same);
}

// Few clues, and more than the list shows at once (it scrolls to the newest).
TEST(ResumeTest, AContinuedGameShowsAsItWasLeft) {
    // Each case has a trace name, a play function run on a fresh game, and the hints pane text
    // expected after that play.
    const struct {
        const char* what;
        void (*play)(Game&);
        const char* hintsPane;
    } cases[] = {
        {"three clues, some paint",
         [](Game& g) {
             // Three different squares are asked, then (3, 3) a second time. The pane still
             // expects "Hints 3 ", so the repeated ask is not counted again; it only moves that
             // clue to the end of the list.
             g.AskHint(3, 3);
             g.AskHint(0, 0);
             g.AskHint(5, 1);
             g.PaintSquare(0, 0, SharedBoard()[0]);
             g.PaintSquare(3, 4, 1);
             g.PaintSquare(3, 3, 2);
             g.PaintSquare(6, 6, 4);
             g.AskHint(3, 3);  // asked again: last in the list
         },
         "Hints 3 "},
        {"all clues, the guess right but for one square",
         [](Game& g) {
             // Taking k from 48 down to 0, k % 7 and k / 7 give every pair of coordinates from 0
             // to 6 in reverse order. For example, k = 48 asks (6, 6) first and k = 0 asks (0, 0)
             // last, which makes 49 asks.
             for (int k = 48; k >= 0; --k) {
                 g.AskHint(k % 7, k / 7);
             }
             // The guess is painted to match SharedBoard exactly, and then (2, 5) is cleared to
             // colour 0, so exactly one square is wrong.
             test::PaintGuess(g, SharedBoard());
             g.PaintSquare(2, 5, 0);
         },
         "Hints 49 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied so that the previous case's saved game or settings cannot change
        // this case.
        ClearStore();
        Game left;
        left.NewGame(SharedBoard());
        const FramePtr leftFrame(new MainFrame(left, SharedBoardSource()));
        c.play(left);
        const Shown before = WhatIsShown(*leftFrame);
        EXPECT_EQ(before.hintsPane, c.hintsPane);

        // Another game in progress in another window, as at the next start.
        Game next;
        // A different board (seed 2) with moves of its own. ExpectSame(..., false) first checks
        // that this frame differs in every part, so the equality after Resume can only come from
        // the resumed game.
        next.NewGame(GenerateBoardFromSeed(2).board);
        const FramePtr nextFrame(new MainFrame(next, SharedBoardSource()));
        next.AskHint(1, 1);
        next.PaintSquare(7, 7, 3);
        ExpectSame(WhatIsShown(*nextFrame), before, false);

        // ASSERT ends the case when Resume rejects the saved form, because the comparison after it
        // would then say nothing.
        ASSERT_TRUE(next.Resume(left.Saved()));
        ExpectSame(WhatIsShown(*nextFrame), before, true);
    }
}

}  // namespace

}  // namespace zonero
