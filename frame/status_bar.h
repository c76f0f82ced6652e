#pragma once

#include <wx/statusbr.h>

namespace zonero {

// The main window's status bar. The toolkit sizes the bar for the font it had when it was
// made and repaints only a field's inner rectangle when its text changes; text taller than
// that rectangle was cut at its bottom, and rows of the text before stayed outside it.
// This bar is as high as its font's text needs with the fields' borders, whatever the font,
// and a changed text repaints its whole field.
class StatusBar : public wxStatusBar {
public:
    StatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

    bool SetFont(const wxFont& font) override;

protected:
    void DoUpdateStatusText(int number) override;
    wxSize DoGetBestSize() const override;
};

}  // namespace zonero
