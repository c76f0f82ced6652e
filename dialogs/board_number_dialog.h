#pragma once

#include <cstdint>
#include <optional>

#include <wx/dialog.h>

class wxTextCtrl;

namespace zonero {

// "Board Number": the current board's number with a Copy button, and a field for the
// number of a board to play. Play takes the typed number only when it is a whole number
// in the seed range; anything else is said in a message and the dialog stays.
class BoardNumberDialog : public wxDialog {
public:
    // `current` is empty for a board whose number is unknown.
    BoardNumberDialog(wxWindow* parent, std::optional<std::uint32_t> current);

    // The number to play once the dialog ended with wxID_OK.
    std::optional<std::uint32_t> Chosen() const { return m_chosen; }

    // Not the stock ids, whose labels would come untranslated from the toolkit.
    static constexpr int kCopyId = wxID_HIGHEST + 1;
    static constexpr int kPlayId = wxID_HIGHEST + 2;
    static constexpr int kCloseId = wxID_HIGHEST + 3;

private:
    void OnCopy(wxCommandEvent& event);
    void OnPlay(wxCommandEvent& event);

    wxTextCtrl* m_current = nullptr;
    wxTextCtrl* m_typed = nullptr;
    std::optional<std::uint32_t> m_chosen;
};

}  // namespace zonero
