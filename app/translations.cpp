#include "app/translations.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include "app/message_language.h"

namespace zonero {

namespace {

void AddCatalogFolders(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    // Installed: <prefix>/games/zonero and <prefix>/share/locale. Built: <build>/app/zonero
    // and <build>/locale.
    for (const auto& prefix :
         {folder.parent_path() / "share" / "locale", folder.parent_path() / "locale"}) {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString(prefix.native()));
    }
}

const char* Environment(const char* name) {
    return std::getenv(name);
}

// The toolkit's own choice of language does not follow gettext (LANGUAGE after the
// locale, LC_MESSAGES over LC_ALL), so the language is chosen here and set.
bool LoadCatalog(wxTranslations& translations) {
    std::vector<std::string> available;
    for (const wxString& name : translations.GetAvailableTranslations(kCatalogName)) {
        available.push_back(name.ToStdString(wxConvUTF8));
    }
    const std::string language = ChooseLanguage(WantedLanguages(Environment), available);
    if (language.empty()) {
        return false;
    }
    translations.SetLanguage(wxString::FromUTF8(language));
    return translations.AddCatalog(kCatalogName, wxLANGUAGE_ENGLISH_US);
}

}  // namespace

void SetUpTranslations(const std::filesystem::path& executable) {
    AddCatalogFolders(executable);
    auto translations = std::make_unique<wxTranslations>();
    LoadCatalog(*translations);
    wxTranslations::Set(translations.release());  // the toolkit owns it from here
}

std::function<std::string(std::string_view)> TerminalTranslation(
    const std::filesystem::path& executable) {
    if (!TerminalTakesUtf8(Environment)) {
        return {};
    }
    AddCatalogFolders(executable);
    auto translations = std::make_shared<wxTranslations>();
    if (!LoadCatalog(*translations)) {
        return {};
    }
    return [translations](std::string_view text) {
        const wxString* found = translations->GetTranslatedString(
            wxString::FromUTF8(text.data(), text.size()), kCatalogName);
        return found != nullptr ? found->ToStdString(wxConvUTF8) : std::string(text);
    };
}

}  // namespace zonero
