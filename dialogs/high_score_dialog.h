#pragma once

#include <optional>

#include <wx/dialog.h>

#include "accessible/accessible_list.h"

class wxShowEvent;
class wxCommandEvent;

namespace zonero {

// "High Scores": the ten rows of the high score table as a names column beside a scores
// column, read from the settings store each time the dialog is shown, and "Reset Scores",
// which empties the table at once (no question asked) and shows it again.
// A name or score wider than its column is cut short with an ellipsis, so that lines
// never break and every name stays level with its score. A screen reader reads the rows
// as a list, each row whole: rank, name and score.
class HighScoreDialog : public wxDialog {
public:
    explicit HighScoreDialog(wxWindow* parent);

private:
    void FillColumns();
    void OnShowWindow(wxShowEvent& event);
    void OnResetScores(wxCommandEvent& event);

    std::optional<AccessibleList> m_rows;  // made once the dialog's window is
};

}  // namespace zonero
