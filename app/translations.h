#pragma once

#include <filesystem>

namespace zonero {

// Chooses the language of the program's texts from the environment (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as gettext does) and loads the program's catalogue for it, if one
// is installed. Catalogues are looked for under <prefix>/share/locale beside the
// installed program and under locale/ of the build folder, then where the toolkit
// looks. Without a catalogue the texts stay English. Call once, before any window.
void SetUpTranslations(const std::filesystem::path& executable);

// The catalogue's name: zonero.mo under <folder>/<language>/LC_MESSAGES.
inline constexpr const char* kCatalogName = "zonero";

}  // namespace zonero
