/*
 * Converts between the program's UTF-8 byte strings and wxString, always passing the byte length
 * explicitly.
 */
#include "text/wx_utf8.h"

namespace zonero {

wxString WxFromUtf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

std::string Utf8FromWx(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    return {bytes.data(), bytes.length()};
}

}  // namespace zonero
