#pragma once

#include <vector>

#include <wx/string.h>

class wxWindow;
struct _AtkObject;

namespace zonero {

// Rows that a window draws itself, read by a screen reader as a list of named items,
// carried by a hidden widget (hidden_widget.h) covering the window.
class AccessibleList {
public:
    AccessibleList(wxWindow& host, const wxString& name);
    ~AccessibleList();
    AccessibleList(const AccessibleList&) = delete;
    AccessibleList& operator=(const AccessibleList&) = delete;

    // One item per name, in order. Added and removed items and changed names are told to
    // the screen reader; unchanged ones are not.
    void SetRows(const std::vector<wxString>& names);

private:
    _AtkObject* m_list = nullptr;  // one reference held
};

}  // namespace zonero
