#pragma once

#include <functional>
#include <future>
#include <optional>

#include <wx/frame.h>

#include "frame/keyboard_after_dialogs.h"
#include "frame/status_panes.h"
#include "frame/submission_record.h"
#include "frame/window_sizing.h"
#include "model/game.h"
#include "model/preferences.h"
#include "model/solver/solver.h"

namespace zonero {

class CluePanel;
class BoardView;

// The program's window: the board view on the left, the clue panel at the right edge,
// the status bar with the hint count at the bottom. It runs the game's commands (New
// Game, Submit Guess, the dialogs of the Game menu) and the deduction aid, and stores
// its settings and size when it closes.
class MainFrame : public wxFrame, private GameListener {
public:
    // Each New Game takes its secret board from `nextSecret`, which may hand over one
    // still in preparation.
    using SecretSource = std::function<std::shared_future<NumberedBoard>()>;

    MainFrame(Game& game, SecretSource nextSecret);
    ~MainFrame() override;

    BoardView& GetView() { return *m_view; }
    // Read once when the frame is made; what changed is stored when it closes.
    Preferences& GetPreferences() { return m_preferences; }
    CluePanel& GetPanel() { return *m_panel; }

    // The outer size of the window in its normal (not maximised) state.
    wxSize GetNormalSize() const { return m_sizing->NormalSize(); }

    // A new game on the board of `number`, chosen by the player.
    void PlayBoard(std::uint32_t number);

private:
    void OnGameChanged(GameChange change, int square) override;
    void BindOwnEvents();
    void OnNewGame(wxCommandEvent& event);
    void OnSubmitGuess(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnBoardNumber(wxCommandEvent& event);
    void OnStatistics(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    // Has the clues so far judged; marks and the last answer stay until the new one.
    void AskClueJudge();
    void OnClueVerdict(std::uint64_t generation, const ClueVerdict& verdict);
    // Drops the aid's question, answer and marks.
    void ForgetAid();

    Game& m_game;
    SecretSource m_nextSecret;
    // As read at start, to store only what this copy changed, and as they are now.
    const Preferences m_preferencesAsRead;
    Preferences m_preferences;
    std::optional<StatusPanes> m_panes;  // made once the frame's menu bar is
    CluePanel* m_panel = nullptr;        // child windows, owned by the frame
    BoardView* m_view = nullptr;
    std::optional<KeyboardAfterDialogs> m_keyboardAfterDialogs;  // set once the view exists
    std::optional<WindowSizing> m_sizing;                        // set once the panel exists
    SubmissionRecord m_record;
    // Last: destroyed first, so that its thread has ended before anything it reports to.
    ClueJudge m_clueJudge;
};

}  // namespace zonero
