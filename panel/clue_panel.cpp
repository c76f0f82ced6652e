#include "panel/clue_panel.h"

#include "dialogs/dialog_builder.h"
#include "panel/clue_list_box.h"
#include "panel/clue_list_geometry.h"
#include "panel/colour_tally.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

CCluePanel::CCluePanel(wxWindow* parent) : wxPanel() {
    const res::DialogTemplate& tmpl = res::GetDialogTemplate(res::IDD_CLUE_PANEL);
    Create(parent, res::ID_VIEW_CLUE_PANEL, wxDefaultPosition, wxDefaultSize,
           wxTAB_TRAVERSAL | wxBORDER_NONE);
    // Children made from now on draw their text in the dialog font.
    SetFont(DialogFont());
    SetSize(DialogClientSize(this, tmpl));

    // The buttons lead the template, so creating them first and then the custom controls
    // in their template order keeps the tab order of the template.
    CreateTemplateControls(this, tmpl);
    for (const res::ControlTemplate& control : tmpl.controls) {
        if (control.kind != res::ControlKind::Custom) {
            continue;
        }
        const wxRect rc = DialogUnitsToRect(this, control);
        if (control.id == res::IDC_CLUE_LIST) {
            m_pClueList =
                new CClueListBox(this, res::IDC_CLUE_LIST, rc.GetPosition(), rc.GetSize());
        } else {
            auto* tally = new CColourTally(this, control.id, rc.GetPosition(), rc.GetSize());
            m_pTallies.at(static_cast<std::size_t>(tally->GetColourCode() - 1)) = tally;
        }
    }
    FitClueListHeight();
    Bind(wxEVT_SIZE, &CCluePanel::OnSize, this);
}

CColourTally& CCluePanel::Tally(ColourCode code) {
    return *m_pTallies.at(static_cast<std::size_t>(code - 1));
}

int CCluePanel::GetPanelWidth() const {
    return ConvertDialogToPixels(wxSize(res::GetDialogTemplate(res::IDD_CLUE_PANEL).cx, 0)).x;
}

void CCluePanel::OnSize(wxSizeEvent& event) {
    FitClueListHeight();
    event.Skip();
}

void CCluePanel::FitClueListHeight() {
    // Done when the panel changes size rather than at every paint of the list: the
    // height only ever depends on the panel's size.
    const wxPoint pos = m_pClueList->GetPosition();
    const int height = ClueListHeight(GetSize().y, pos.y, pos.x);
    m_pClueList->SetSize(pos.x, pos.y, m_pClueList->GetSize().x, height);
}
