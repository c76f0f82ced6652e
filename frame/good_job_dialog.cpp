#include "frame/good_job_dialog.h"

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include "accessible/accessible_text.h"
#include "dialogs/dialog_builder.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace zonero {

namespace {

// The dialog font runs a pixel wider than the template's on some texts; a one-line label
// keeps its whole text on its line rather than wrapping its last word out of sight.
void FitOneLineLabels(wxWindow* dialog) {
    for (wxWindow* child : dialog->GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label == nullptr) {
            continue;
        }
        const wxSize text = label->GetTextExtent(label->GetLabel());
        const wxSize size = label->GetSize();
        if (size.y < 2 * text.y && text.x > size.x) {
            label->SetSize(wxSize(text.x, size.y));
        }
    }
}

}  // namespace

GoodJobDialog::GoodJobDialog(wxWindow* parent) {
    CreateTemplateDialog(*this, parent, res::kGoodJobTemplate);
    FitOneLineLabels(this);

    auto* name = wxStaticCast(FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl);
    name->SetValidator(wxTextValidator(wxFILTER_NONE, &m_name));
    name->Bind(wxEVT_TEXT_PASTE, &GoodJobDialog::OnNamePaste, this);
    NameAfterLabel(*name, _("Please enter your name:"));
    FindWindow(res::IDC_GOOD_JOB_MESSAGE)->SetValidator(wxGenericValidator(&m_message));

    // Without a Cancel button the toolkit would let Escape and the close box press OK,
    // which takes the edited name; both must leave the offered name in place.
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, &GoodJobDialog::OnCharHook, this);
}

bool GoodJobDialog::TransferDataToWindow() {
    // The toolkit refuses a whole text longer than the limit rather than cutting it,
    // so the limit is set after the name is in: setting it cuts what is there.
    auto* name = wxStaticCast(FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl);
    name->SetMaxLength(0);
    const bool filled = wxDialog::TransferDataToWindow();
    name->SetMaxLength(kMaxNameLength);
    // Selected, so that typing replaces the offered name rather than joining it.
    name->SelectAll();
    return filled;
}

// The toolkit refuses a whole paste that would pass the limit, and as the offered name is
// selected, that leaves the field empty. A paste keeps what fits instead.
void GoodJobDialog::OnNamePaste(wxClipboardTextEvent& event) {
    auto* name = wxStaticCast(FindWindow(res::IDC_PLAYER_NAME), wxTextCtrl);
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) {
            text = data.GetText();
        }
        wxTheClipboard->Close();
    }
    long from = 0;
    long to = 0;
    name->GetSelection(&from, &to);
    const long room = kMaxNameLength - (name->GetLastPosition() - (to - from));
    if (static_cast<long>(text.length()) <= room) {
        event.Skip();
        return;
    }
    name->WriteText(text.Left(static_cast<std::size_t>(std::max(room, 0L))));
}

void GoodJobDialog::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
        EndDialog(wxID_CANCEL);
        return;
    }
    event.Skip();
}

}  // namespace zonero
