#include "dialogs/about_dialog.h"

#include <iterator>

#include <wx/button.h>

#include "dialogs/dialog_builder.h"
#include "dialogs/logic/version_text.h"
#include "dialogs/palette_bitmap_window.h"
#include "dialogs/translated_text.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "res/version.h"
#include "text/wx_utf8.h"

namespace zonero {

AboutDialog::AboutDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::kAboutBoxTemplate);
    SetControlText(this, res::IDC_VERSION_TEXT,
                   WxFromUtf8(FormatVersionText(res::kProductVersion)));

    m_picture = new PaletteBitmapWindow(this, wxPoint(10, 10), wxSize(100, 100));

    // The texts and the icon take mouse presses of their own here; a right press on them
    // counts as one on the box. The picture hands its presses to the box itself, and the
    // OK button keeps its own.
    Bind(wxEVT_RIGHT_DOWN, &AboutDialog::OnRightPress, this);
    Bind(wxEVT_RIGHT_DCLICK, &AboutDialog::OnRightPress, this);
    for (wxWindow* child : GetChildren()) {
        if (child != m_picture && !dynamic_cast<wxButton*>(child)) {
            child->Bind(wxEVT_RIGHT_DOWN, &AboutDialog::OnRightPress, this);
            child->Bind(wxEVT_RIGHT_DCLICK, &AboutDialog::OnRightPress, this);
        }
    }
    Bind(wxEVT_SHOW, &AboutDialog::OnShowWindow, this);
}

void AboutDialog::ShowCredit() {
    const res::Credit& credit = res::kCredits[m_credit];
    m_picture->LoadBitmapResource(credit.pictureId);
    SetControlText(this, res::IDC_CREDIT_TEXT, TranslatedText(credit.text));
}

void AboutDialog::OnRightPress(wxMouseEvent& event) {
    m_credit = (m_credit + 1) % std::size(res::kCredits);
    ShowCredit();
    event.Skip();
}

void AboutDialog::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    // Only as the box appears: loading on the way out could only repeat a failure's message.
    if (event.IsShown()) {
        ShowCredit();
    }
}

}  // namespace zonero
