#pragma once

#include <string_view>

#include <wx/string.h>

namespace zonero {

// A text of the program's own tables (UTF-8, marked with N_) in the language of the
// translation catalogue in use; as it is when the catalogue has none for it. An empty
// text stays empty (the catalogue would answer its header).
wxString TranslatedText(std::string_view text);

}  // namespace zonero
