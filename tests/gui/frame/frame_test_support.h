#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "frame/main_frame.h"
#include "model/board_generator.h"
#include "model/game.h"
#include "store/settings_store.h"
#include "tests/gui/dialogs/dialog_test_support.h"
#include "tests/support/real_keys.h"
#include "view/board_view.h"

namespace zonero::test {

// Runs the toolkit's event loop (paints, timers, idle updates) for about `ms`.
inline void PumpEvents(long ms) {
    std::unique_ptr<wxEventLoopBase> own;
    std::unique_ptr<wxEventLoopActivator> activate;
    if (wxEventLoopBase::GetActive() == nullptr) {
        own = std::make_unique<wxGUIEventLoop>();
        activate = std::make_unique<wxEventLoopActivator>(own.get());
    }
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const wxStopWatch watch;
    do {
        while (loop->Pending()) {
            loop->Dispatch();
        }
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}

// Runs the event loop until `done` holds or about `ms` have passed, with the calls other
// threads queued on the windows, which the loop of PumpEvents alone does not run.
inline bool PumpCallsUntil(const std::function<bool()>& done, long ms) {
    const wxStopWatch watch;
    while (!done() && watch.Time() < ms) {
        PumpEvents(10);
        wxTheApp->ProcessPendingEvents();
    }
    return done();
}

// One secret board for the whole binary: every game of the tests is played on it.
inline const Board& SharedBoard() {
    static const Board board = GenerateBoardFromSeed(1).board;
    return board;
}

// New Game's board source for a test frame: the shared board, ready at once.
inline MainFrame::SecretSource SharedBoardSource() {
    return [] {
        std::promise<NumberedBoard> ready;
        ready.set_value({1, SharedBoard()});
        return ready.get_future().share();
    };
}

// A game for tests whose frame needs none of its own; each such test starts it anew.
inline Game& SharedGame() {
    static Game game;
    return game;
}

// Paints the whole guess through the game's moves, as a player would.
inline void PaintGuess(Game& game, const Board& guess) {
    for (int i = 0; i < kBoardSide; ++i) {
        for (int j = 0; j < kBoardSide; ++j) {
            game.PaintSquare(i, j, guess[SquareIndex(i, j)]);
        }
    }
}

// Destroys a frame at once rather than at the next idle time.
struct FrameDeleter {
    void operator()(MainFrame* frame) const { delete frame; }
};
using FramePtr = std::unique_ptr<MainFrame, FrameDeleter>;

// The main window on the shared board, over a store cleared before and after.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ClearStore();
        game.NewGame(SharedBoard());
        frame.reset(new MainFrame(game, SharedBoardSource()));
    }
    void TearDown() override { ClearStore(); }

    // Shows the window and waits until the board has the keys, as it has at start.
    void ShowWithTheBoardFocused() {
        frame->Show();
        PumpUntil([&] { return wxWindow::FindFocus() == &frame->GetView(); });
    }

    Game game;  // outlives the frame, whose windows show it
    FramePtr frame;
};

}  // namespace zonero::test
