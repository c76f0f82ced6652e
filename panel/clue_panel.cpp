#include "panel/clue_panel.h"

#include <algorithm>
#include <array>

#include "dialogs/dialog_builder.h"
#include "panel/clue_list.h"
#include "panel/colour_tally.h"
#include "panel/geometry/clue_list_geometry.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

// The tallies' controls by colour code - 1.
constexpr std::array kTallyIds = {res::IDC_TALLY_RED, res::IDC_TALLY_GREEN, res::IDC_TALLY_BLUE,
                                  res::IDC_TALLY_WHITE};

}  // namespace

CluePanel::CluePanel(wxWindow* parent, Game& game, const Preferences& preferences) {
    const res::DialogTemplate& tmpl = res::kCluePanelTemplate;
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    // Children made from now on draw their text in the dialog font.
    SetFont(DialogFont());
    SetSize(ConvertDialogToPixels(wxSize(tmpl.cx, tmpl.cy)));

    // The buttons come first in the template: creation order is tab order.
    CreateTemplateControls(this, tmpl);
    for (const res::ControlTemplate& control : tmpl.controls) {
        if (control.kind != res::ControlKind::Custom) {
            continue;
        }
        const wxRect place = DialogUnitsToRect(this, control);
        if (control.id == res::IDC_CLUE_LIST) {
            m_clueList = new ClueList(this, place, game, preferences);
            continue;
        }
        const auto code = std::ranges::find(kTallyIds, control.id) - kTallyIds.begin() + 1;
        m_tallies.at(static_cast<std::size_t>(code - 1)) = new ColourTally(
            this, control.id, static_cast<ColourCode>(code), place, game, preferences);
    }
    FitClueListHeight();
    Bind(wxEVT_SIZE, &CluePanel::OnSize, this);
}

ColourTally& CluePanel::Tally(ColourCode code) {
    return *m_tallies.at(static_cast<std::size_t>(code - 1));
}

int CluePanel::GetPanelWidth() const {
    return ConvertDialogToPixels(wxSize(res::kCluePanelTemplate.cx, 0)).x;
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
