#include "panel/clue_panel.h"

#include <array>

#include "dialogs/dialog_builder.h"
#include "panel/clue_list.h"
#include "panel/colour_tally.h"
#include "panel/geometry/clue_list_geometry.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

// wxWidgets checks that window ids stay below 32767; larger template ids (the New Game
// command) get an automatic id, and their button events are passed on under the
// template's id, so the frame still sees the command's own number.
constexpr int kLargestWindowId = 32766;

wxWindow* CreateButtonOf(wxWindow* parent, const res::DialogTemplate& tmpl,
                         const res::ControlTemplate& control) {
    res::ControlTemplate made = control;
    const bool outOfRange = control.id > kLargestWindowId;
    if (outOfRange) {
        made.id = -1;
    }
    const std::array<res::ControlTemplate, 1> one = {made};
    CreateTemplateControls(parent, {tmpl.id, tmpl.caption, tmpl.cx, tmpl.cy, one});
    wxWindow* button = parent->GetChildren().back();
    if (outOfRange) {
        const int commandId = control.id;
        button->Bind(wxEVT_BUTTON, [commandId](wxCommandEvent& event) {
            event.SetId(commandId);
            event.Skip();
        });
    }
    return button;
}

}  // namespace

CluePanel::CluePanel(wxWindow* parent, Game& game, const Preferences& preferences) {
    const res::DialogTemplate& tmpl = res::GetDialogTemplate(res::IDD_CLUE_PANEL);
    // Its own id, res::ID_VIEW_CLUE_PANEL, lies beyond wxWidgets' window ids, and nothing
    // looks the panel up by id.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    // Children made from now on draw their text in the dialog font.
    SetFont(DialogFont());
    SetSize(DialogClientSize(this, tmpl));

    // Template order is creation order is tab order.
    for (const res::ControlTemplate& control : tmpl.controls) {
        if (control.kind != res::ControlKind::Custom) {
            wxWindow* button = CreateButtonOf(this, tmpl, control);
            if (button->GetId() != control.id) {
                m_renumbered[control.id] = button;
            }
            continue;
        }
        const wxRect rc = DialogUnitsToRect(this, control);
        if (control.id == res::IDC_CLUE_LIST) {
            m_clueList = new ClueList(this, res::IDC_CLUE_LIST, rc.GetPosition(), rc.GetSize(),
                                      game, preferences);
        } else {
            auto* tally = new ColourTally(this, control.id, rc.GetPosition(), rc.GetSize(), game);
            m_tallies.at(static_cast<std::size_t>(tally->GetColourCode() - 1)) = tally;
        }
    }
    FitClueListHeight();
    Bind(wxEVT_SIZE, &CluePanel::OnSize, this);
}

wxWindow* CluePanel::FindControl(int templateId) const {
    if (const auto it = m_renumbered.find(templateId); it != m_renumbered.end()) {
        return it->second;
    }
    return FindWindow(templateId);
}

ColourTally& CluePanel::Tally(ColourCode code) {
    return *m_tallies.at(static_cast<std::size_t>(code - 1));
}

int CluePanel::GetPanelWidth() const {
    return ConvertDialogToPixels(wxSize(res::GetDialogTemplate(res::IDD_CLUE_PANEL).cx, 0)).x;
}

void CluePanel::OnSize(wxSizeEvent& event) {
    FitClueListHeight();
    event.Skip();
}

void CluePanel::FitClueListHeight() {
    // Done when the panel changes size rather than at every paint of the list: the
    // height only ever depends on the panel's size.
    const wxPoint pos = m_clueList->GetPosition();
    const int height = ClueListHeight(GetSize().y, pos.y, pos.x);
    m_clueList->SetSize(pos.x, pos.y, m_clueList->GetSize().x, height);
}

}  // namespace zonero
