#pragma once

#include <wx/dc.h>
#include <wx/font.h>

#include "view/geometry/board_layout.h"

namespace zonero {

// Measured with the font currently selected into `dc`. The toolkit reports no maximum
// character width, so the widest of the printable ASCII characters stands for it.
LabelMetrics MeasureLabelMetrics(const wxDC& dc);

// The font the board's labels are drawn in, and that its margins follow.
wxFont LabelFont();

}  // namespace zonero
