#include "dialogs/about_dlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>

#include "dialogs/app_icon.h"
#include "dialogs/dialog_builder.h"
#include "dialogs/palette_bitmap_wnd.h"
#include "dialogs/translated_text.h"
#include "dialogs/version_text.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

constexpr int kIconSize = 32;

}  // namespace

int NextCreditId(int nCreditId) {
    switch (nCreditId) {
        case res::IDB_CREDIT_FIRST:
            return res::IDB_CREDIT_SECOND;
        case res::IDB_CREDIT_SECOND:
            return res::IDB_CREDIT_THIRD;
        default:
            return res::IDB_CREDIT_FIRST;
    }
}

CAboutDlg::CAboutDlg(wxWindow* parent) : m_nCreditId(res::IDB_CREDIT_FIRST) {
    const res::DialogTemplate& tmpl = res::GetDialogTemplate(res::IDD_ABOUTBOX);
    CreateTemplateDialog(*this, parent, tmpl);
    for (const res::ControlTemplate& control : tmpl.controls) {
        if (control.kind == res::ControlKind::Icon) {
            const wxRect rc = DialogUnitsToRect(this, control);
            new wxStaticBitmap(this, wxID_ANY, AppIconBitmap(kIconSize), rc.GetPosition(),
                               wxSize(kIconSize, kIconSize));
        }
    }
    SetControlText(this, res::IDC_VERSION_TEXT, wxString::FromUTF8(ProductVersionText()));

    m_wndPicture = new CPaletteBitmapWnd;
    m_wndPicture->Create(this, 10, 10, 100, 100, false, true);

    // The texts and the icon take mouse presses of their own here; a right press on them
    // counts as one on the box. The picture hands its presses to the box itself, and the
    // OK button keeps its own.
    Bind(wxEVT_RIGHT_DOWN, &CAboutDlg::OnRightPress, this);
    Bind(wxEVT_RIGHT_DCLICK, &CAboutDlg::OnRightPress, this);
    for (wxWindow* child : GetChildren()) {
        if (child != m_wndPicture && !dynamic_cast<wxButton*>(child)) {
            child->Bind(wxEVT_RIGHT_DOWN, &CAboutDlg::OnRightPress, this);
            child->Bind(wxEVT_RIGHT_DCLICK, &CAboutDlg::OnRightPress, this);
        }
    }
    Bind(wxEVT_SHOW, &CAboutDlg::OnShowWindow, this);
}

void CAboutDlg::ShowCredit() {
    m_wndPicture->LoadBitmapResource(m_nCreditId);
    SetControlText(this, res::IDC_CREDIT_TEXT,
                   zonero::TranslatedText(res::LoadString(m_nCreditId)));
}

void CAboutDlg::AdvanceCredit() {
    m_nCreditId = NextCreditId(m_nCreditId);
    ShowCredit();
}

void CAboutDlg::OnRightPress(wxMouseEvent& event) {
    AdvanceCredit();
    event.Skip();
}

void CAboutDlg::OnShowWindow(wxShowEvent& event) {
    event.Skip();
    // Only as the box appears: loading on the way out could only repeat a failure's message.
    if (event.IsShown()) {
        ShowCredit();
    }
}
