/*
 * Builds the rules dialog from the IDD_RULES template and sets its text control to the joined
 * rules strings each time it is shown.
 */
#include "dialogs/rules_dlg.h"

#include <wx/stattext.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/translated_text.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

CRulesDlg::CRulesDlg(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::GetDialogTemplate(res::IDD_RULES));
    Bind(wxEVT_SHOW, &CRulesDlg::OnShowWindow, this);
}

wxString CRulesDlg::RulesText() {
    // Each part is translated on its own, then the two are joined without a separator.
    return zonero::TranslatedText(res::LoadString(res::IDS_RULES_FIRST)) +
           zonero::TranslatedText(res::LoadString(res::IDS_RULES_SECOND));
}

void CRulesDlg::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) {
        SetControlText(this, res::IDC_RULES_TEXT, RulesText());
    }
}
