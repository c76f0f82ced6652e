#pragma once

#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "res/dialog_template.h"

namespace zonero {

// The font every dialog and the clue panel are laid out in. Dialog units follow the
// top-level window's font, so each dialog (and the main frame) sets it on itself
// with SetOwnFont before converting any dialog unit.
wxFont DialogFont();

// Pixel rectangle, in `parent`'s client coordinates, of a control given in dialog units.
wxRect DialogUnitsToRect(wxWindow* parent, const res::ControlTemplate& control);

// Creates every control of the template but the custom ones in `parent`, in template
// order (so the tab order follows it); the owner places custom controls with
// DialogUnitsToRect.
// A check box that the toolkit cannot draw in its template height (GTK wants about 20
// pixels where 10 units give 16) grows to what it needs, keeping its vertical centre;
// likewise its width, keeping its left edge, so that its text is never cut.
void CreateTemplateControls(wxWindow* parent, const res::DialogTemplate& tmpl);

// Sets the text of control `id` of `dialog` exactly as given: an "&" shows as itself,
// not as a keyboard mnemonic.
void SetControlText(wxWindow* dialog, int id, const wxString& text);

// Creates `dialog` from its template: the caption, a modal frame with caption, system
// menu and close box, the dialog font (set before any unit is converted), the client
// size, the controls, the focus on the first control that takes it, and a place centred
// on its parent (or the screen without one).
void CreateTemplateDialog(wxDialog& dialog, wxWindow* parent, const res::DialogTemplate& tmpl);

}  // namespace zonero
