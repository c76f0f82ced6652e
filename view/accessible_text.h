#pragma once

#include <wx/string.h>

class wxWindow;
struct _AtkObject;

namespace zonero {

// Names and speech for windows the screen reader cannot read from their pixels.

void SetAccessibleName(wxWindow& window, const wxString& name);

// Speaks `text` at once: the `announcement` signal for readers that take it, and a
// description change of the focused object, which older readers speak. `focused` is the
// object with the focus when the toolkit's own is not the one the reader follows (the
// board's cursor cell); null for the focused window's own.
void Announce(const wxString& text, _AtkObject* source, _AtkObject* focused);

}  // namespace zonero
