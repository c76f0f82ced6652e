#pragma once

#include <wx/font.h>

#include "view/geometry/board_layout.h"

namespace zonero {

// The toolkit reports no maximum character width, so the widest of the printable ASCII
// characters stands for it.
LabelMetrics MeasureLabelMetrics(const wxFont& font);

// The font the board's labels are drawn in, and that its margins follow.
wxFont LabelFont();

}  // namespace zonero
