#include "app/translations.h"

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include "app/message_language.h"

namespace zonero {

namespace {

// The catalogue's name: zonero.mo under <folder>/<language>/LC_MESSAGES.
constexpr const char* kCatalogName = "zonero";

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
// locale, LC_MESSAGES over LC_ALL), so the language is chosen here and set. Returns it,
// empty when the texts stay English.
std::string LoadCatalog(wxTranslations& translations) {
    std::vector<std::string> available;
    for (const wxString& name : translations.GetAvailableTranslations(kCatalogName)) {
        available.push_back(name.ToStdString(wxConvUTF8));
    }
    const std::string language = ChooseLanguage(WantedLanguages(Environment), available);
    if (language.empty()) {
        return {};
    }
    translations.SetLanguage(wxString::FromUTF8(language));
    return translations.AddCatalog(kCatalogName, wxLANGUAGE_ENGLISH_US) ? language : std::string();
}

// GTK writes some texts itself from its own catalogue, among them the key names beside
// the menu items ("Strg+N"), and the toolkit leaves the C library's message locale at
// "C", where they stay English. They follow the language chosen for the program's own
// texts: gettext reads LANGUAGE under any message locale but "C", and the player's
// locale may not be installed.
void SetToolkitLanguage(const std::string& language) {
    if (std::setlocale(LC_MESSAGES, "") == nullptr) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    ::setenv("LANGUAGE", language.c_str(), 1);
}

}  // namespace

void SetUpTranslations(const std::filesystem::path& executable) {
    AddCatalogFolders(executable);
    auto translations = std::make_unique<wxTranslations>();
    if (const std::string language = LoadCatalog(*translations); !language.empty()) {
        SetToolkitLanguage(language);
    }
    wxTranslations::Set(translations.release());  // the toolkit owns it from here
}

std::function<std::string(std::string_view)> TerminalTranslation(
    const std::filesystem::path& executable) {
    if (!TerminalTakesUtf8(Environment)) {
        return {};
    }
    AddCatalogFolders(executable);
    auto translations = std::make_shared<wxTranslations>();
    if (LoadCatalog(*translations).empty()) {
        return {};
    }
    return [translations](std::string_view text) {
        const wxString* found = translations->GetTranslatedString(
            wxString::FromUTF8(text.data(), text.size()), kCatalogName);
        return found != nullptr ? found->ToStdString(wxConvUTF8) : std::string(text);
    };
}

}  // namespace zonero
