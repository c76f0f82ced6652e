#include "app/translations.h"

#include <memory>

#include <wx/intl.h>
#include <wx/translation.h>

namespace zonero {

void SetUpTranslations(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    // Installed: <prefix>/games/zonero and <prefix>/share/locale. Built: <build>/app/zonero
    // and <build>/locale.
    for (const auto& prefix :
         {folder.parent_path() / "share" / "locale", folder.parent_path() / "locale"}) {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString(prefix.native()));
    }
    auto translations = std::make_unique<wxTranslations>();
    translations->AddCatalog(kCatalogName, wxLANGUAGE_ENGLISH_US);
    wxTranslations::Set(translations.release());  // the toolkit owns it from here
}

}  // namespace zonero
