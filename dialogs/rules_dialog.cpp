/*
 * Builds the rules dialog from its resource template and fills its text control with the joined
 * rules text whenever the dialog is shown.
 */
#include "dialogs/rules_dialog.h"

#include <wx/stattext.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/translated_text.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace zonero {

RulesDialog::RulesDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::kRulesTemplate);
    Bind(wxEVT_SHOW, &RulesDialog::OnShowWindow, this);
}

wxString RulesDialog::RulesText() {
    return TranslatedText(res::kRulesFirst) + TranslatedText(res::kRulesSecond);
}

void RulesDialog::OnShowWindow(wxShowEvent& event) {
    // Skipped so the default show handling still runs; hiding changes nothing.
    event.Skip();
    if (event.IsShown()) {
        SetControlText(this, res::IDC_RULES_TEXT, RulesText());
    }
}

}  // namespace zonero
