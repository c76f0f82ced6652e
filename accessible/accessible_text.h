#pragma once

#include <wx/string.h>

class wxWindow;
struct _AtkObject;

namespace zonero {

// Names and speech for windows the screen reader cannot read from their pixels.

void SetAccessibleName(wxWindow& window, const wxString& name);
// A changed name is told to the screen reader; an equal one is not.
void SetAtkName(_AtkObject* object, const wxString& name);

// Names a field, list or picture after the label that stands before it: the label's text
// without its mnemonic and its closing colon. A control made of windows (a list and its
// header) names the ones that take the focus too, as the reader names what has it.
void NameAfterLabel(wxWindow& window, const wxString& label);

// Speaks `text` at once: the `announcement` signal for readers that take it, and a
// description change of the focused object, which older readers speak. `focused` is the
// object with the focus when the toolkit's own is not the one the reader follows (the
// board's cursor cell); null for the focused window's own.
void Announce(const wxString& text, _AtkObject* source, _AtkObject* focused);

}  // namespace zonero
