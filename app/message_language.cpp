/*
 * Reads the locale variables as gettext does, both to pick a message catalogue and to decide
 * whether the terminal takes UTF-8. Every lookup goes through the caller's EnvironmentLookup, so
 * the rules work on any set of variables. WantedLanguages yields names without a codeset, which
 * ChooseLanguage matches against the available catalogue names.
 */
#include "app/message_language.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zonero {

namespace {

std::string_view FirstSet(const EnvironmentLookup& environment,
                          std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = environment(name);
        // A variable set to the empty string counts as unset, so LC_ALL="" falls through to the
        // next name.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

bool IsPlainLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX";
}

// "de_DE.UTF-8@euro" is "de_DE@euro".
std::string WithoutCodeset(std::string_view name) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        return std::string(name);
    }
    // The modifier is searched only after the dot. For "de_DE.UTF-8@euro" the dot is at 5 and '@'
    // at 11, giving "de_DE" plus "@euro".
    const auto at = name.find('@', dot);
    return std::string(name.substr(0, dot)) +
           std::string(at == std::string_view::npos ? std::string_view() : name.substr(at));
}

std::string_view LanguageOf(std::string_view name) {
    // "pt_BR.UTF-8" gives "pt"; a name without '_', '.' or '@' is kept whole.
    return name.substr(0, name.find_first_of("_.@"));
}

bool Contains(std::span<const std::string> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> WantedLanguages(const EnvironmentLookup& environment) {
    const std::string_view locale = FirstSet(environment, {"LC_ALL", "LC_MESSAGES", "LANG"});
    // With a plain locale, LANGUAGE is not read at all.
    if (IsPlainLocale(locale)) {
        return {};
    }
    std::string_view list = FirstSet(environment, {"LANGUAGE"});
    if (list.empty()) {
        return {WithoutCodeset(locale)};
    }
    std::vector<std::string> wanted;
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        // Empty entries, from "::" or a trailing ':', are skipped.
        if (!entry.empty()) {
            wanted.push_back(WithoutCodeset(entry));
        }
    }
    return wanted;
}

std::string ChooseLanguage(std::span<const std::string> wanted,
                           std::span<const std::string> available) {
    for (const std::string& name : wanted) {
        const std::string_view language = LanguageOf(name);
        // English or a plain locale ends the search: "en_GB:de" gives no translation, even when
        // "de" is available.
        if (language == "en" || IsPlainLocale(name)) {
            return {};
        }
        if (Contains(available, name)) {
            return name;
        }
        // A wanted "de_AT" with only "de" available gives "de".
        if (Contains(available, language)) {
            return std::string(language);
        }
    }
    return {};
}

bool TerminalTakesUtf8(const EnvironmentLookup& environment) {
    const std::string_view locale = FirstSet(environment, {"LC_ALL", "LC_CTYPE", "LANG"});
    const auto dot = locale.find('.');
    // Without a dot no codeset is named; this includes an unset locale and "C".
    if (dot == std::string_view::npos) {
        return true;
    }
    std::string codeset;
    // When there is no '@', the length wraps to a huge value and substr stops at the end.
    // "en_US.UTF-8" gives "utf8", while "ISO-8859-1" gives "iso88591".
    for (const char c : locale.substr(dot + 1, locale.find('@', dot) - dot - 1)) {
        if (c != '-') {
            codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return codeset == "utf8";
}

}  // namespace zonero
