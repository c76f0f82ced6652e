#pragma once

#include <wx/dialog.h>

class CPaletteBitmapWnd;
class wxMouseEvent;
class wxShowEvent;

// "About Zonero": the icon, name and version, the maker's notice, and a credits corner,
// a picture with a text beside it. Each press of the right button anywhere on the box
// (its texts, icon and picture included; not its OK button) steps to the next credit,
// 141, 148, 149 and round again; each opening starts at 141.
class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    int GetCreditId() const { return m_nCreditId; }
    CPaletteBitmapWnd* GetPicture() const { return m_wndPicture; }

private:
    void ShowCredit();
    void AdvanceCredit();
    void OnRightPress(wxMouseEvent& event);
    void OnShowWindow(wxShowEvent& event);

    int m_nCreditId = 141;
    CPaletteBitmapWnd* m_wndPicture = nullptr;  // a child window: the box owns it
};

// The credit after `nCreditId`: 141 -> 148 -> 149 -> 141; anything else -> 141.
int NextCreditId(int nCreditId);
