/*
 * Translates a UTF-8 table text through the catalogue, keeping an empty text empty.
 */
#include "dialogs/translated_text.h"
#include "text/wx_utf8.h"

#include <wx/translation.h>

namespace zonero {

wxString TranslatedText(std::string_view text) {
    if (text.empty()) {
        return wxString();
    }
    return wxGetTranslation(WxFromUtf8(text));
}

}  // namespace zonero
