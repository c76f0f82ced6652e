#include "frame/status_panes.h"

#include <algorithm>
#include <utility>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "accessible/accessible_text.h"
#include "dialogs/translated_text.h"

namespace zonero {

namespace {

// The status bar draws a field's text this far inside each of the field's edges.
constexpr int kPaneTextMargin = 2;
constexpr std::array kPaneStyles = {wxSB_FLAT, wxSB_NORMAL};

// The main window's status bar. The toolkit sizes the bar for the font it had when it was
// made and repaints only a field's inner rectangle when its text changes; text taller than
// that rectangle was cut at its bottom, and rows of the text before stayed outside it.
// This bar is as high as its font's text needs with the fields' borders, whatever the font,
// and a changed text repaints its whole field.
class StatusBar : public wxStatusBar {
public:
    explicit StatusBar(wxFrame& frame)
        : wxStatusBar(&frame, wxID_ANY, wxSTB_DEFAULT_STYLE, wxStatusLineNameStr) {}

    bool SetFont(const wxFont& font) override {
        if (!wxStatusBar::SetFont(font)) {
            return false;
        }
        InvalidateBestSize();
        SetSize(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, GetBestSize().y);
        // The frame lays the bar out below its client area only on a size event.
        GetParent()->SendSizeEvent();
        return true;
    }

protected:
    void DoUpdateStatusText(int number) override {
        wxRect field;
        if (!GetFieldRect(number, field)) {
            return;
        }
        // The borders too: a full paint may have drawn the text before onto them.
        field.Inflate(GetBorderX(), GetBorderY());
        Refresh(true, &field);
        Update();  // shown before a long task that may follow, as the toolkit does
    }

    wxSize DoGetBestSize() const override {
        wxSize best = wxStatusBar::DoGetBestSize();
        // The toolkit draws the text one pixel below the middle of the field's inner
        // rectangle.
        best.y = std::max(best.y, GetCharHeight() + 1 + 2 * GetBorderY());
        return best;
    }
};

// Read when shown: the language is chosen after static initialisation.
wxString IdleMessage() {
    return _("Ready");
}

}  // namespace

StatusPanes::StatusPanes(wxFrame& frame, const Game& game, std::function<wxString()> aidVerdict)
    : m_frame(frame), m_game(game), m_aidVerdict(std::move(aidVerdict)) {
    auto* bar = new StatusBar(frame);
    bar->SetFieldsCount(2);
    frame.SetStatusBar(bar);
    bar->SetStatusStyles(static_cast<int>(kPaneStyles.size()), kPaneStyles.data());
    bar->SetStatusText(IdleMessage(), 0);
    SetHintsPane(TranslatedText(res::kHintsPaneAtStart));
    frame.Bind(wxEVT_IDLE, &StatusPanes::OnIdle, this);
    frame.Bind(wxEVT_MENU_OPEN, &StatusPanes::OnMenuOpen, this);
    frame.Bind(wxEVT_MENU_CLOSE, &StatusPanes::OnMenuClose, this);
}

void StatusPanes::AttachPrompt(wxWindow& control, const res::CommandTexts& texts) {
    if (texts.tooltip != nullptr) {
        control.SetToolTip(TranslatedText(texts.tooltip));
    }
    const wxString prompt = TranslatedText(texts.prompt);
    control.Bind(wxEVT_ENTER_WINDOW, [this, &control, prompt](wxMouseEvent& event) {
        m_frame.SetStatusText(prompt, 0);
        m_promptControl = &control;
        event.Skip();
    });
    control.Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        EndPrompt();
        event.Skip();
    });
}

wxString StatusPanes::RestingMessage() const {
    if (!m_submission.empty()) {
        return m_submission;
    }
    const wxString verdict = m_aidVerdict();
    return verdict.empty() ? IdleMessage() : verdict;
}

void StatusPanes::Rest() {
    // A menu's or a control's prompt keeps the pane until it ends.
    if (m_menuWidened || m_promptControl != nullptr) {
        m_restPending = true;
        return;
    }
    m_frame.SetStatusText(RestingMessage(), 0);
}

void StatusPanes::ShowSubmission(const wxString& message) {
    m_submission = message;
    Rest();
}

void StatusPanes::EndPrompt() {
    m_frame.SetStatusText(RestingMessage(), 0);
    m_promptControl = nullptr;
    m_restPending = false;
}

void StatusPanes::SetHintsPane(const wxString& text) {
    wxStatusBar* bar = m_frame.GetStatusBar();
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    // The size grip, as wide as the bar is high, lies over the last field's right end.
    const int textWidth = dc.GetTextExtent(text).x + 2 * (bar->GetBorderX() + kPaneTextMargin) +
                          bar->GetClientSize().y;
    const std::array widths = {-1, textWidth};
    bar->SetStatusWidths(static_cast<int>(widths.size()), widths.data());
    bar->SetStatusText(text, kHintsPane);
}

void StatusPanes::UpdateHints() {
    const int hints = m_game.HintCount();
    // The size grip, measured by the bar's height, shares the pane; a window manager
    // may map the window, and give the bar its height, only after the first update.
    const int barHeight = m_frame.GetStatusBar()->GetClientSize().y;
    if ((hints == m_shownHints && barHeight == m_shownBarHeight) || m_menuWidened) {
        return;
    }
    // While the window is first mapped the bar can be too low for its panes, and setting
    // a pane's text then repaints a negative rectangle; the bar's next height comes back here.
    wxRect pane;
    if (!m_frame.GetStatusBar()->GetFieldRect(kHintsPane, pane) || pane.IsEmpty()) {
        return;
    }
    m_shownHints = hints;
    m_shownBarHeight = barHeight;
    SetHintsPane(wxString::Format(_("Hints %d "), hints));
}

void StatusPanes::OnIdle(wxIdleEvent& event) {
    // The count comes with each change of the game; this catches the status bar's
    // height, which a window manager may set only after the first update.
    UpdateHints();
    // A control disabled under the pointer reports no leaving; the prompt ends anyway
    // once the pointer is elsewhere.
    if (m_promptControl != nullptr &&
        !m_promptControl->GetScreenRect().Contains(wxGetMousePosition())) {
        EndPrompt();
    }
    // After a menu has closed, and the toolkit has put back what the pane said before.
    if (m_restPending && !m_menuWidened && m_promptControl == nullptr) {
        m_restPending = false;
        m_frame.SetStatusText(RestingMessage(), 0);
    }
    // The bar draws its panes itself; a reader gets them as its name. Many places set
    // them, and an unchanged name tells nothing.
    if (wxStatusBar* bar = m_frame.GetStatusBar(); bar != nullptr) {
        wxString panes;
        for (int i = 0; i < bar->GetFieldsCount(); ++i) {
            const wxString text = bar->GetStatusText(i).Strip(wxString::both);
            if (!text.empty()) {
                panes += (panes.empty() ? "" : ", ") + text;
            }
        }
        SetAccessibleName(*bar, panes);
    }
    event.Skip();
}

void StatusPanes::OnMenuOpen(wxMenuEvent& event) {
    wxStatusBar* bar = m_frame.GetStatusBar();
    if (!m_menuWidened) {
        m_savedPaneWidths = {bar->GetStatusWidth(0), bar->GetStatusWidth(kHintsPane)};
        m_savedHintsPane = bar->GetStatusText(kHintsPane);
        const int style = wxSB_FLAT;
        bar->SetFieldsCount(1);
        bar->SetStatusStyles(1, &style);
        m_menuWidened = true;
    }
    event.Skip();
}

void StatusPanes::OnMenuClose(wxMenuEvent& event) {
    if (m_menuWidened) {
        wxStatusBar* bar = m_frame.GetStatusBar();
        bar->SetFieldsCount(2, m_savedPaneWidths.data());
        bar->SetStatusStyles(static_cast<int>(kPaneStyles.size()), kPaneStyles.data());
        bar->SetStatusText(m_savedHintsPane, kHintsPane);
        m_menuWidened = false;
    }
    event.Skip();
}

}  // namespace zonero
