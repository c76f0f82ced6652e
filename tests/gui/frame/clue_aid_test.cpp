// The deduction aid in the running frame: its messages after hints, its marks on painted
// squares no fitting board allows, and nothing at all while it is off.
#include <functional>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>

#include "dialogs/modal_runner.h"
#include "dialogs/settings_dialog.h"
#include "drawing/colour_codes.h"
#include "model/solver/solver.h"
#include "res/resource_ids.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/thread_count.h"
#include "view/board_view.h"
#include "view/geometry/board_layout.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;
using test::SharedBoard;
using test::SharedBoardSource;

const wxString kReady = "Ready";
const wxString kFixed = "The clues fix the board";
const wxString kSeveral = "More than one board fits the clues";

// Generous: only an answer that never comes misses it.
constexpr long kPatienceMs = 60000;

class ClueAidTest : public test::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        frame->Show();
        PumpEvents(50);
    }

    wxString Message() { return frame->GetStatusBar()->GetStatusText(0); }

    // The answers come as calls queued on the frame.
    static bool PumpUntil(const std::function<bool()>& done) {
        return test::PumpCallsUntil(done, kPatienceMs);
    }

    bool WaitForMessage(const wxString& text) {
        return PumpUntil([&] { return Message() == text; });
    }

    void AskAllHints() {
        for (int i = 0; i < kBoardSide - 1; ++i) {
            for (int j = 0; j < kBoardSide - 1; ++j) {
                game.AskHint(i, j);
            }
        }
    }

    // Sets the aid's box in the Settings dialog and presses OK.
    void SetAidInDialog(bool on) {
        ScopedModalHook hook([&](wxDialog& dlg) {
            dlg.TransferDataToWindow();
            test::Box(dlg, res::IDC_CLUES_FIX_BOARD)->SetValue(on);
            dlg.TransferDataFromWindow();
            return wxID_OK;
        });
        wxCommandEvent command(wxEVT_MENU, res::ID_SETTINGS);
        command.SetEventObject(frame.get());
        frame->ProcessWindowEvent(command);
    }

    wxImage Rendered() {
        BoardView& view = frame->GetView();
        const wxSize size = view.GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        {
            wxMemoryDC dc(bitmap);
            view.Render(dc);
        }
        return bitmap.ConvertToImage();
    }

    // Pixels of the square's colour area that are not its painted colour.
    int MarkPixels(const wxImage& image, int column, int row) {
        const PixelRect square = GetSquareRect(frame->GetView().GetLayout(), {column, row});
        const wxColour colour = ColourOfCode(game.Guess()[SquareIndex(column, row)]);
        int other = 0;
        for (int x = square.left + 4; x < square.right - 3; ++x) {
            for (int y = square.top + 4; y < square.bottom - 3; ++y) {
                other += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) !=
                                 colour
                             ? 1
                             : 0;
            }
        }
        return other;
    }
    int MarkPixels(int column, int row) { return MarkPixels(Rendered(), column, row); }

    // Paints every square in a colour the secret does not have there and counts the
    // squares that show the aid's mark: all of them once the clues fix the board, none
    // while the aid has no answer.
    int MarkedWrongSquares() {
        for (int column = 0; column < kBoardSide; ++column) {
            for (int row = 0; row < kBoardSide; ++row) {
                game.PaintSquare(column, row, game.Secret()[SquareIndex(column, row)] % 4 + 1);
            }
        }
        const wxImage image = Rendered();
        int marked = 0;
        for (int column = 0; column < kBoardSide; ++column) {
            for (int row = 0; row < kBoardSide; ++row) {
                marked += MarkPixels(image, column, row) > 0 ? 1 : 0;
            }
        }
        return marked;
    }
};

TEST_F(ClueAidTest, OffByDefaultItSaysNothingAndStartsNoThread) {
    EXPECT_FALSE(frame->GetPreferences().cluesFixBoard);
    const std::size_t threads = test::ThreadCount();
    AskAllHints();
    game.PaintSquare(0, 0, SharedBoard()[0] % 4 + 1);  // a colour the clues rule out
    EXPECT_EQ(test::ThreadCount(), threads);
    const wxStopWatch watch;
    PumpUntil([&] { return watch.Time() > 300; });
    EXPECT_EQ(Message(), kReady);
    EXPECT_EQ(MarkedWrongSquares(), 0);
    EXPECT_EQ(MarkPixels(0, 0), 0);
}

TEST_F(ClueAidTest, AfterEachHintTheMessageSaysWhetherTheCluesFixTheBoard) {
    frame->GetPreferences().cluesFixBoard = true;
    const std::size_t threads = test::ThreadCount();
    game.AskHint(3, 3);
    EXPECT_EQ(test::ThreadCount(), threads + 1);  // the search's own
    // Until the answer comes, the pane rests: the window never waits for the search.
    EXPECT_EQ(Message(), kReady);
    ASSERT_TRUE(WaitForMessage(kSeveral)) << Message();

    AskAllHints();
    EXPECT_EQ(Message(), kReady);
    ASSERT_TRUE(WaitForMessage(kFixed)) << Message();

    // New Game drops the answer and the marks.
    wxCommandEvent newGame(wxEVT_MENU, res::ID_FILE_NEW);
    frame->ProcessWindowEvent(newGame);
    EXPECT_EQ(Message(), kReady);
    EXPECT_EQ(MarkedWrongSquares(), 0);
}

TEST_F(ClueAidTest, TheAnswersOfAnOldGameAreDropped) {
    frame->GetPreferences().cluesFixBoard = true;
    AskAllHints();
    game.NewGame(SharedBoard());  // before the answer for the old clues has come
    // Far longer than the 49 clues take to judge: nothing was asked in the new game, so
    // nothing may be said or marked.
    const wxStopWatch watch;
    PumpUntil([&] { return watch.Time() > 1000; });
    EXPECT_EQ(Message(), kReady);
    EXPECT_EQ(MarkedWrongSquares(), 0);
}

TEST_F(ClueAidTest, TurnedOnMidGameItJudgesTheCluesSoFarAndTurnedOffItIsSilent) {
    AskAllHints();
    PumpEvents(100);
    EXPECT_EQ(Message(), kReady);
    SetAidInDialog(true);
    EXPECT_TRUE(frame->GetPreferences().cluesFixBoard);
    ASSERT_TRUE(WaitForMessage(kFixed)) << Message();
    EXPECT_EQ(MarkedWrongSquares(), kBoardSide * kBoardSide);

    SetAidInDialog(false);
    EXPECT_FALSE(frame->GetPreferences().cluesFixBoard);
    EXPECT_EQ(Message(), kReady);
    EXPECT_EQ(MarkedWrongSquares(), 0);
    game.AskHint(0, 0);
    const wxStopWatch watch;
    PumpUntil([&] { return watch.Time() > 300; });
    EXPECT_EQ(Message(), kReady);
}

// One clue: a colour the area does not hold is impossible on its squares, a colour it
// holds is not. The marks follow painting, undo and the hint that fixes the board.
TEST_F(ClueAidTest, APaintedSquareNoBoardAllowsIsMarked) {
    frame->GetPreferences().cluesFixBoard = true;
    const Board& secret = SharedBoard();
    const Clue clue = MakeClue(secret, 2, 2);
    ColourCode absent = 0;
    for (ColourCode code = 1; code <= kColourCount; ++code) {
        if (std::find(clue.colours.begin(), clue.colours.end(), code) == clue.colours.end()) {
            absent = code;
        }
    }
    ASSERT_NE(absent, 0) << "the area holds all four colours";
    const ColourCode held = clue.colours[0];
    game.AskHint(2, 2);
    ASSERT_TRUE(WaitForMessage(kSeveral)) << Message();

    game.PaintSquare(2, 2, absent);
    game.PaintSquare(3, 3, held);
    EXPECT_GT(MarkPixels(2, 2), 0);
    EXPECT_EQ(MarkPixels(3, 3), 0);
    game.Undo();
    game.Undo();
    EXPECT_EQ(game.Guess()[SquareIndex(2, 2)], 0);
    game.Redo();
    EXPECT_GT(MarkPixels(2, 2), 0);

    // Once the clues fix the board, every colour but the secret's own is marked.
    const ColourCode wrong = secret[SquareIndex(6, 6)] % 4 + 1;
    game.PaintSquare(6, 6, wrong);
    game.PaintSquare(5, 5, secret[SquareIndex(5, 5)]);
    EXPECT_EQ(MarkPixels(6, 6), 0);
    AskAllHints();
    ASSERT_TRUE(WaitForMessage(kFixed)) << Message();
    EXPECT_GT(MarkPixels(6, 6), 0);
    EXPECT_EQ(MarkPixels(5, 5), 0);

    // A submitted board shows its discs and no marks.
    game.Submit(0);
    const int withDisc = MarkPixels(6, 6);
    EXPECT_GT(withDisc, 0);
    frame->GetView().SetRuledOut({});
    EXPECT_EQ(MarkPixels(6, 6), withDisc) << "a mark drawn over the disc";
}

// The longer message has room in the message pane at the window's smallest width.
TEST_F(ClueAidTest, TheMessagesFitTheirPaneAtTheSmallestWindow) {
    frame->SetSize(frame->GetMinSize());
    PumpEvents(300);
    wxStatusBar* bar = frame->GetStatusBar();
    wxRect pane;
    ASSERT_TRUE(bar->GetFieldRect(0, pane));
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    for (const wxString& text : {kFixed, kSeveral}) {
        EXPECT_LE(dc.GetTextExtent(text).x + 4, pane.width) << text;
    }
}

// The window closed while a search runs: the search stops, its answer goes nowhere.
TEST_F(ClueAidTest, ClosingTheWindowWhileTheCluesAreJudgedIsSafe) {
    frame->GetPreferences().cluesFixBoard = true;
    const std::size_t threads = test::ThreadCount();
    game.AskHint(1, 1);
    game.AskHint(4, 5);
    EXPECT_EQ(test::ThreadCount(), threads + 1);  // one for both questions
    frame.reset();
    const wxStopWatch watch;
    PumpUntil([&] { return watch.Time() > 300; });
}

}  // namespace

}  // namespace zonero
