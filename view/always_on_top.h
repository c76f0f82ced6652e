#pragma once

#include <wx/toplevel.h>

namespace zonero {

// Keeps `frame` above normal windows (on) or takes that away, leaving it in front of the
// other normal windows (off); never moves or resizes it.
void ApplyAlwaysOnTop(wxTopLevelWindow* frame, bool on);

}  // namespace zonero
