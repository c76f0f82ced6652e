#pragma once

#include <array>

#include <wx/frame.h>
#include <wx/string.h>

#include "model/game.h"
#include "res/string_table.h"

namespace zonero {

// The status bar's two panes: the message pane, which says a control's or a menu item's
// prompt while it is pointed at and otherwise rests on the last submission's result, the
// deduction aid's verdict or "Ready"; and the hint count, sized to its text. A reader gets
// both as the bar's name.
class StatusPanes {
public:
    static constexpr int kHintsPane = 1;

    // Makes the frame's status bar.
    StatusPanes(wxFrame& frame, const Game& game);

    // `control` shows its prompt in the message pane while the pointer rests on it, and
    // its tooltip.
    void AttachPrompt(wxWindow& control, const res::CommandTexts& texts);
    // The deduction aid's verdict in words; empty while there is none.
    void ShowAid(const wxString& verdict);
    // What became of the game submitted on the board; empty once a new game starts.
    void ShowSubmission(const wxString& message);
    void UpdateHints();

private:
    wxString RestingMessage() const;
    // Shows the resting message, or keeps it for when a menu's or a control's prompt ends.
    void Rest();
    void EndPrompt();
    void SetHintsPane(const wxString& text);
    void OnIdle(wxIdleEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);

    wxFrame& m_frame;
    const Game& m_game;
    wxWindow* m_promptControl = nullptr;  // the control whose prompt shows
    wxString m_aidVerdict;
    wxString m_submission;
    bool m_restPending = false;  // to show once a menu or a prompt is gone

    int m_shownHints = -1;      // the count the hint pane shows; -1 while it shows "Date"
    int m_shownBarHeight = -1;  // the status bar's height when the hint pane was sized

    // The message pane takes the whole status bar while a menu is open.
    bool m_menuWidened = false;
    std::array<int, 2> m_savedPaneWidths{};
    wxString m_savedHintsPane;
};

}  // namespace zonero
