// Thousands of random mouse gestures, resizes, new games and submissions through the
// real frame, with the game's invariants checked after every step.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "dialogs/modal_runner.h"
#include "frame/good_job_dialog.h"
#include "frame/main_frame.h"
#include "model/board_generator.h"
#include "model/board_supply.h"
#include "model/clue.h"
#include "panel/clue_list.h"
#include "panel/clue_panel.h"
#include "panel/colour_tally.h"
#include "res/resource_ids.h"
#include "tests/gui/frame/frame_test_support.h"
#include "tests/support/clue_building.h"
#include "tests/support/clue_row_drawing.h"
#include "view/geometry/board_layout.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;

// Everything a revealed game must keep unchanged.
struct GameSnapshot {
    Board guess;
    std::vector<std::string> clues;
    // Indexed by colour code minus one and filled from the panel's tally widgets for codes 1
    // through kColourCount.
    std::array<int, 4> tallies;
    bool operator==(const GameSnapshot&) const = default;
};

// Drives random input through the frame's real handlers and checks the game after every action.
// All randomness comes from the one seeded generator, so the same seed replays the same run.
class Monkey {
public:
    Monkey(MainFrame& frame, const Game& game, unsigned seed)
        : m_frame(frame), m_view(frame.GetView()), m_game(game), m_rng(seed) {}

    // Public counters, read by the test for its summary line; rightSubmissions counts presses made
    // while the guess already equalled the secret.
    int steps = 0;
    int events = 0;
    int newGames = 0;
    int submissions = 0;
    int rightSubmissions = 0;

    void Step() {
        ++steps;
        // Out of 10000 picks: 20 start new games, 10 submit, 5 solve then submit, 100 resize, 100
        // toggle button swapping, 765 drag, 600 double-click, and the remaining 8400 send one
        // random mouse event.
        const int pick = Uniform(0, 9999);
        if (pick < 20) {
            NewGame();
        } else if (pick < 30) {
            Submit();
        } else if (pick < 35) {
            SolveByClicks();
            Submit();
        } else if (pick < 135) {
            Resize();
        } else if (pick < 235) {
            // The preference is flipped directly, without any event; only later mouse handling
            // reads it.
            m_frame.GetPreferences().swapButtons = Uniform(0, 1) == 1;
        } else if (pick < 1000) {
            Drag();
        } else if (pick < 1600) {
            DoubleClick();
        } else {
            MouseEvent(RandomMouseType(), RandomPoint());
        }
        // Runs after every action, including ones that changed nothing, such as a Submit on a
        // disabled button.
        CheckInvariants();
    }

    // A right guess from any state: a new game if this one is over, a board large
    // enough to click on, every square painted, then "Submit Guess".
    void PlayRightGuess() {
        if (m_game.IsSubmitted()) {
            NewGame();
        }
        // SolveByClicks does nothing below this square size, so the frame is set back to 582 by
        // 451 and a size event is sent to recompute the layout first.
        if (m_view.GetLayout().squareSize < 8) {
            m_frame.SetSize(582, 451);
            m_frame.SendSizeEvent();
        }
        SolveByClicks();
        Submit();
    }

    // Both releases are sent at random points, so no left or right gesture stays open across what
    // follows.
    void ReleaseEverything() {
        MouseEvent(wxEVT_LEFT_UP, RandomPoint());
        MouseEvent(wxEVT_RIGHT_UP, RandomPoint());
    }

private:
    // Both bounds are inclusive; each call builds a fresh distribution over the shared generator.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    wxPoint RandomPoint() {
        const wxSize size = m_view.GetClientSize();
        // Mostly on the board, sometimes beyond every edge of the view.
        return {Uniform(-20, size.x + 20), Uniform(-20, size.y + 20)};
    }

    wxPoint SquareCentre(int i, int j) {
        const PixelRect rc = GetSquareRect(m_view.GetLayout(), {i, j});
        // Integer midpoint: left 10 and right 25 give 17.
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    wxEventType RandomMouseType() {
        static const std::array types = {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP,     wxEVT_RIGHT_DOWN,
                                         wxEVT_RIGHT_UP,  wxEVT_MOTION,      wxEVT_MIDDLE_DOWN,
                                         wxEVT_MIDDLE_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DCLICK};
        // Middle-button events come only from here. No held-button flags are set, so downs and
        // motions arrive as if no button were held.
        return types[static_cast<std::size_t>(Uniform(0, static_cast<int>(types.size()) - 1))];
    }

    void MouseEvent(wxEventType type, wxPoint at, bool leftDown = false, bool rightDown = false) {
        // The snapshot is taken before dispatch and only when the game is already submitted. A
        // failing ASSERT returns only from this method; the main loop's fatal-failure check ends
        // the run.
        const std::optional<GameSnapshot> frozen =
            m_game.IsSubmitted() ? std::optional(Snapshot()) : std::nullopt;
        wxMouseEvent event(type);
        event.SetPosition(at);
        // The source and id are those of the view, and ProcessWindowEvent handles the event
        // synchronously before returning.
        event.SetEventObject(&m_view);
        event.SetId(m_view.GetId());
        // These flags report which buttons are held, so motion during a drag looks like a real
        // drag. The release calls leave both false.
        event.m_leftDown = leftDown;
        event.m_rightDown = rightDown;
        m_view.ProcessWindowEvent(event);
        ++events;
        if (frozen) {
            ASSERT_EQ(Snapshot(), *frozen) << "a revealed game changed at step " << steps;
        }
    }

    void Drag() {
        const bool left = Uniform(0, 1) == 1;
        // One button is used for the whole drag, with 1 to 8 motions before a release that may
        // land off the view.
        MouseEvent(left ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN, RandomPoint(), left, !left);
        for (int k = Uniform(1, 8); k > 0; --k) {
            MouseEvent(wxEVT_MOTION, RandomPoint(), left, !left);
        }
        MouseEvent(left ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, RandomPoint());
    }

    void DoubleClick() {
        const bool left = Uniform(0, 1) == 1;
        const wxPoint at = RandomPoint();
        // Down, up, double-click, up, all at one point; the double-click event carries the held
        // flag just like the first press.
        MouseEvent(left ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN, at, left, !left);
        MouseEvent(left ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, at);
        MouseEvent(left ? wxEVT_LEFT_DCLICK : wxEVT_RIGHT_DCLICK, at, left, !left);
        MouseEvent(left ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, at);
    }

    void Resize() {
        // No gesture spans a resize. Widths from 150 to 1100 and heights from 120 to 900 can make
        // squares too small for SolveByClicks.
        ReleaseEverything();
        m_frame.SetSize(Uniform(150, 1100), Uniform(120, 900));
        m_frame.SendSizeEvent();
        ++events;
    }

    // Ctrl+N works while a mouse button is held, so half the new games come mid-gesture.
    void NewGame() {
        if (Uniform(0, 1) == 0) {
            ReleaseEverything();
        }
        // Goes through the frame's menu handler for ID_FILE_NEW, just as the menu item or shortcut
        // would.
        wxCommandEvent command(wxEVT_MENU, res::ID_FILE_NEW);
        command.SetEventObject(&m_frame);
        m_frame.ProcessWindowEvent(command);
        ++events;
        ++newGames;
    }

    // Presses "Submit Guess" as a user can: only while the button is enabled.
    void Submit() {
        wxWindow* button = m_frame.GetPanel().FindWindow(res::IDC_SUBMIT_GUESS);
        // UI updates must run before the enabled state is read, or the button could reflect an
        // earlier game.
        m_frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        if (!button->IsEnabled()) {
            return;
        }
        // Read before the click, while the guess is still the one being submitted.
        const bool right = m_game.Guess() == m_game.Secret();
        wxCommandEvent click(wxEVT_BUTTON, res::IDC_SUBMIT_GUESS);
        click.SetEventObject(button);
        // This may open the good-job dialog, which the hook in the test answers at once.
        button->ProcessWindowEvent(click);
        ++events;
        ++submissions;
        rightSubmissions += right ? 1 : 0;
        EXPECT_TRUE(m_game.IsSubmitted());
        m_frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(button->IsEnabled());
    }

    // Paints the secret board with right-button clicks (left when swapped), so that
    // the next submission is right and the tallies still follow real input.
    void SolveByClicks() {
        // Skipped once the game is revealed, and when squares are too small to hit.
        if (m_game.IsSubmitted() || m_view.GetLayout().squareSize < 8) {
            return;
        }
        ReleaseEverything();
        const bool swapped = m_frame.GetPreferences().swapButtons;
        const wxEventType down = swapped ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN;
        const wxEventType up = swapped ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP;
        for (int i = 0; i < kBoardSide; ++i) {
            for (int j = 0; j < kBoardSide; ++j) {
                const std::size_t s = SquareIndex(i, j);
                // Each click is taken to advance a square's code by one, wrapping modulo 5; the
                // EXPECT_EQ below confirms it. Guess 3 and secret 1 give (1 - 3 + 5) % 5 = 3
                // clicks: 3, 4, 0, 1.
                const int clicks = (m_game.Secret()[s] - m_game.Guess()[s] + 5) % 5;
                for (int k = 0; k < clicks; ++k) {
                    MouseEvent(down, SquareCentre(i, j), swapped, !swapped);
                    MouseEvent(up, SquareCentre(i, j));
                }
            }
        }
        EXPECT_EQ(m_game.Guess(), m_game.Secret());
    }

    GameSnapshot Snapshot() {
        // Clue texts come from the game for as many rows as the list shows; at() throws if the
        // list shows more rows than the game holds.
        GameSnapshot shot{m_game.Guess(), {}, {}};
        ClueList& list = m_frame.GetPanel().List();
        for (std::size_t k = 0; k < list.GetItemCount(); ++k) {
            shot.clues.emplace_back(ClueText(m_game.Clues().at(k)));
        }
        for (ColourCode code = 1; code <= kColourCount; ++code) {
            shot.tallies[static_cast<std::size_t>(code - 1)] =
                m_frame.GetPanel().Tally(code).GetCount();
        }
        return shot;
    }

    void CheckInvariants() {
        const Board& guess = m_game.Guess();
        for (ColourCode code = 1; code <= kColourCount; ++code) {
            // Each tally widget must equal the number of squares painted in that colour on the
            // current guess.
            const auto painted = std::count(guess.begin(), guess.end(), code);
            ASSERT_EQ(m_frame.GetPanel().Tally(code).GetCount(), painted)
                << "tally " << code << " at step " << steps;
        }
        ClueList& list = m_frame.GetPanel().List();
        // The list may never hold more than 49 rows.
        ASSERT_LE(list.GetItemCount(), 49u);
        std::set<std::string> keys;
        for (std::size_t k = 0; k < list.GetItemCount(); ++k) {
            const std::string entry = ClueText(m_game.Clues().at(k));
            // The set's insert fails on a repeated clue text, which fails the test.
            ASSERT_TRUE(keys.emplace(entry).second) << "duplicate " << entry;
            // The first four characters name the clue's area, and value() throws if they do not
            // parse. The whole text must then match one rebuilt from the secret, so clues never
            // depend on the guess.
            const AreaCorner area = ParseAreaName(entry.substr(0, 4)).value();
            ASSERT_EQ(entry, BuildClueText(m_game.Secret(), area.column, area.row))
                << "at step " << steps;
        }
        // One row's red each step, in turn: drawing every row every step would take minutes.
        if (list.GetItemCount() > 0) {
            // With 7 rows at step 20, row 20 % 7 = 6 is checked.
            const std::size_t k = static_cast<std::size_t>(steps) % list.GetItemCount();
            const AreaCorner area =
                ParseAreaName(ClueText(m_game.Clues().at(k)).substr(0, 4)).value();
            // The row is drawn red exactly when UnpaintedFlag reports '1' for its area on the
            // current guess, and dark otherwise.
            ASSERT_EQ(test::ClueRowInk(list, k),
                      UnpaintedFlag(guess, area.column, area.row) == '1' ? "red" : "dark")
                << "row " << k << " at step " << steps;
        }
    }

    // Held by reference: the frame and the game are created by the test and outlive the monkey.
    MainFrame& m_frame;
    BoardView& m_view;
    const Game& m_game;
    std::mt19937 m_rng;
};

TEST(Monkey, RandomPlayKeepsTheGameConsistent) {
    // Empties the test store before any frame is built.
    ClearStore();
    // Each game on a new board, from seeds instead of the clock so that no game waits.
    BoardSupply boards([seed = 1u]() mutable { return BoardOfNumber(seed++); });
    Game game;
    game.NewGame(boards.TakeNext(), BoardOrigin::Dealt);
    FramePtr frame(new MainFrame(game, [&boards] { return boards.TakeNext(); }));
    frame->Show();
    // Lets the shown frame process pending events before any input is sent.
    PumpEvents(300);

    // Every dialog is answered at once: OK, Escape or the close box, at random.
    int dialogs = 0;
    // Dialogs other than the good-job dialog are never shown and just report OK. CallAfter queues
    // the answer so it runs inside ShowModal's loop; by dialogs % 3 the first is closed, the
    // second escaped and the third confirmed.
    ScopedModalHook answer([&dialogs](wxDialog& dlg) -> int {
        ++dialogs;
        if (auto* goodJob = dynamic_cast<GoodJobDialog*>(&dlg)) {
            goodJob->CallAfter([goodJob, way = dialogs % 3] {
                if (way == 0) {
                    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                    click.SetEventObject(goodJob->FindWindow(wxID_OK));
                    goodJob->FindWindow(wxID_OK)->ProcessWindowEvent(click);
                } else if (way == 1) {
                    goodJob->Close();
                } else {
                    wxKeyEvent key(wxEVT_CHAR_HOOK);
                    key.m_keyCode = WXK_ESCAPE;
                    goodJob->ProcessWindowEvent(key);
                }
            });
            return goodJob->ShowModal();
        }
        return wxID_OK;
    });

    // A longer or different run for exploring: ZONERO_MONKEY_STEPS, ZONERO_MONKEY_SEED.
    const char* steps = std::getenv("ZONERO_MONKEY_STEPS");
    const char* seed = std::getenv("ZONERO_MONKEY_SEED");
    // atoi returns 0 for text that is not a number, which means zero steps; without the variable
    // the run takes 20000.
    const int total = steps != nullptr ? std::atoi(steps) : 20000;
    Monkey monkey(
        *frame, game,
        seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20260101u);
    // Stops after any fatal assertion, since an ASSERT inside Monkey only leaves that method.
    for (int k = 0; k < total && !::testing::Test::HasFatalFailure(); ++k) {
        monkey.Step();
        // At k equal to 1000, 3000, 5000 and so on, a right guess is played regardless of the
        // random choices.
        if (k % 2000 == 1000) {
            monkey.PlayRightGuess();
        }
        // Every 500 steps, starting at k equal to 0, idle processing runs. The hints pane must
        // then read "Hints N " with a trailing space, where N is the clue list's row count.
        if (k % 500 == 0) {
            wxTheApp->ProcessIdle();
            const auto hints = static_cast<int>(frame->GetPanel().List().GetItemCount());
            ASSERT_EQ(frame->GetStatusBar()->GetStatusText(StatusPanes::kHintsPane),
                      wxString::Format("Hints %d ", hints));
        }
    }
    // Releases any held button before the frame is destroyed.
    monkey.ReleaseEverything();
    std::printf(
        "monkey: %d steps, %d events, %d new games, %d submissions (%d right), %d "
        "dialogs\n",
        monkey.steps, monkey.events, monkey.newGames, monkey.submissions, monkey.rightSubmissions,
        dialogs);
    // Relies on PlayRightGuess, which first runs at k equal to 1000, so a run of 1000 steps or
    // fewer fails here.
    EXPECT_GT(monkey.rightSubmissions, 0);
}

}  // namespace

}  // namespace zonero
