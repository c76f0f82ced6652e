#include "dialogs/translated_text.h"

#include <wx/translation.h>

namespace zonero {

wxString TranslatedText(std::string_view text) {
    if (text.empty()) {
        return wxString();
    }
    return wxGetTranslation(wxString::FromUTF8(text.data(), text.size()));
}

}  // namespace zonero
