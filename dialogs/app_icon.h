#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

namespace zonero {

// The application icon at `size` x `size` pixels (one of res::kIconSizes), made from the
// pixels built into the program; an invalid bitmap for any other size.
wxBitmap AppIconBitmap(int size);

// Every built-in size of the application icon, for a top-level window's SetIcons.
wxIconBundle AppIconBundle();

}  // namespace zonero
