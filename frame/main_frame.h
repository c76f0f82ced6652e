#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

#include "frame/game_speech.h"
#include "frame/keyboard_after_dialogs.h"
#include "model/game.h"
#include "model/game_record.h"
#include "model/preferences.h"
#include "model/solver/solver.h"

namespace zonero {

class CluePanel;
class ClueList;
class BoardView;

// The program's window: the board view on the left, the clue panel at the right edge,
// the status bar with the hint count at the bottom. It sizes itself from the settings
// store, keeps its width matched to its height after the user resizes it, stores its
// normal-state size when it closes, and runs the game's commands: New Game, Submit Guess
// and the two dialogs of the Game menu.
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
    ClueList& GetClueList();

    // The outer size of the window in its normal (not maximised) state.
    wxSize GetNormalSize() const;

    static constexpr int kHintsPane = 1;

    // A new game on the board of `number`, chosen by the player.
    void PlayBoard(std::uint32_t number);

    // The deduction aid's questions; its thread starts with the first one.
    const ClueJudge& GetClueJudge() const { return m_clueJudge; }

private:
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;
    void OnGameChanged(GameChange change, int square) override;
    void BindOwnEvents();
    void OnNewGame(wxCommandEvent& event);
    void OnSubmitGuess(wxCommandEvent& event);
    void OnUpdateSubmitGuess(wxUpdateUIEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnHighScore(wxCommandEvent& event);
    void OnBoardNumber(wxCommandEvent& event);
    void OnTodaysBoard(wxCommandEvent& event);
    void OnStatistics(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnShow(wxShowEvent& event);
    void OnSettleTimer(wxTimerEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void OnCharHook(wxKeyEvent& event);

    // What the message pane says while nothing else shows there.
    enum class AidMessage { None, Fixed, Several };
    wxString RestingMessage() const;
    void ShowAidMessage(AidMessage message);
    // Has the clues so far judged; marks and the last answer stay until the new one.
    void AskClueJudge();
    void OnClueVerdict(std::uint64_t generation, const ClueVerdict& verdict);
    // Drops the aid's question, answer and marks.
    void ForgetAid();

    void CreateStatusPanes();
    void AttachPanelPrompts();
    void EndPanelPrompt();
    void SetHintsPane(const wxString& text);
    void UpdateHintsPane();
    void ApplyWidthRule();
    void SetSizeForRule(const wxRect& rect);
    void SetOwnSize(const wxRect& rect);
    // Asks again for the first place and size until the window has them; false once it
    // has, or once asking has not helped.
    bool PlaceAsAsked();
    bool IsInNormalState() const;

    Game& m_game;
    SecretSource m_nextSecret;
    // As read at start, to store only what this copy changed, and as they are now.
    const Preferences m_preferencesAsRead;
    Preferences m_preferences;
    CluePanel* m_panel = nullptr;  // child windows, owned by the frame
    BoardView* m_view = nullptr;
    std::optional<KeyboardAfterDialogs> m_keyboardAfterDialogs;  // set once the view exists
    std::unique_ptr<GameSpeech> m_speech;

    wxWindow* m_promptControl = nullptr;  // the panel control whose prompt shows

    int m_shownHints = -1;      // the count the hint pane shows; -1 while it shows "Date"
    int m_shownBarHeight = -1;  // the status bar's height when the hint pane was sized

    // The message pane takes the whole status bar while a menu is open.
    bool m_menuWidened = false;
    std::array<int, 2> m_savedPaneWidths{};
    wxString m_savedHintsPane;

    // The window as it last settled in its normal state: the base of the width rule and
    // the size stored on close. The rule runs once a resize has settled, since the
    // toolkit reports no sizing in progress on every platform.
    wxTimer m_settleTimer;
    wxRect m_settledRect;
    wxSize m_nonClientSize;  // outer minus client size at m_settledRect
    bool m_ruleArmed = false;
    bool m_ruleApplied = false;        // the last size change was the rule's own
    bool m_restoreStoredSize = false;  // started maximised: no normal size seen yet
    bool m_leftNormalState = false;    // maximised or minimised since the last settle
    // Until the first settle: a window manager places a new window once it maps it, after
    // the toolkit has shown it, and may map it where and as large as the toolkit's
    // placeholder was; its first configure is no choice of the player's.
    bool m_awaitingWindowManager = false;
    int m_placementRequests = 0;    // how often the first place and size were asked again
    int m_placementWaits = 0;       // settles spent waiting for the window manager
    bool m_settingOwnSize = false;  // the size and move events come from SetOwnSize

    // Records a submitted game at once and has the hint that fixed its board worked out.
    void RecordSubmission(bool right);
    // Says in the message pane what became of the game submitted on the board; the par
    // line once the hint that fixed the board is known.
    void ShowSubmission(const RecordedGame& game, bool fixedAtKnown);
    // Writes what became known of a recorded game into the record, and shows it.
    void AmendSubmission(std::uint64_t serial, const RecordedGame& now, bool fixedAtKnown);
    void OnParKnown(std::uint32_t seed, const ParKeeper::Knowledge& knowledge);
    // Asks the par keeper about the board once its secret is there, never waiting for it.
    void AskParWhenReady();

    AidMessage m_aidMessage = AidMessage::None;
    wxString m_submitMessage;          // after a submission, until the next game
    bool m_aidMessagePending = false;  // to show once a menu or a prompt is gone
    // Games recorded before their par or the hint that fixed their board was known, by
    // submission, as the record holds them; a game is recorded at once, so that a close
    // before the answers come loses none.
    struct Unsettled {
        RecordedGame game;
        bool fixedAtKnown = false;
    };
    std::map<std::uint64_t, Unsettled> m_unsettled;
    std::uint64_t m_submissions = 0;
    std::uint64_t m_shownSubmission = 0;  // the game on the board, once submitted; else 0
    // Asked for the par of each numbered board once its secret is there.
    bool m_parAsked = false;
    ParKeeper m_parKeeper;
    // Last: destroyed first, so that its thread has ended before anything it reports to.
    ClueJudge m_clueJudge;
};

}  // namespace zonero
