#pragma once

#include <array>
#include <functional>

#include <wx/frame.h>
#include <wx/string.h>

#include "model/game.h"
#include "res/string_table.h"

namespace zonero {

// The status bar's two panes: the message pane, which says a control's or a menu item's
// prompt while it is pointed at and otherwise rests on the last submission's result, the
// deduction aid's verdict or "Ready"; and the hint count, sized to its text. A reader gets
// both as the bar's name. The board view holds the aid's verdict; the pane asks for it.
class StatusPanes {
public:
    static constexpr int kHintsPane = 1;

    // Makes the frame's status bar. `aidVerdict` says the deduction aid's verdict in words,
    // empty while there is none.
    StatusPanes(wxFrame& frame, const Game& game, std::function<wxString()> aidVerdict);

    // `control` shows its prompt in the message pane while the pointer rests on it, and
    // its tooltip.
    void AttachPrompt(wxWindow& control, const res::CommandTexts& texts);
    // Shows the resting message, or keeps it for when a menu's or a control's prompt ends.
    void Rest();
    // What became of the game submitted on the board; empty once a new game starts.
    void ShowSubmission(const wxString& message);
    void UpdateHints();

private:
    wxString RestingMessage() const;
    void EndPrompt();
    void SetHintsPane(const wxString& text);
    void OnIdle(wxIdleEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);

    wxFrame& m_frame;
    const Game& m_game;
    std::function<wxString()> m_aidVerdict;
    wxWindow* m_promptControl = nullptr;  // the control whose prompt shows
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
