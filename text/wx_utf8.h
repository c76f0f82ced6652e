#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

namespace zonero {

// The program keeps its texts as UTF-8 in standard strings; the toolkit takes wxString.
// A byte sequence that is not UTF-8 gives an empty wxString, as the toolkit does.
wxString WxFromUtf8(std::string_view text);
std::string Utf8FromWx(const wxString& text);

}  // namespace zonero
