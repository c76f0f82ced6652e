#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zonero {

// Chooses the language of the program's texts from the environment as gettext does (see
// WantedLanguages) and loads the program's catalogue for it, if one is installed.
// Catalogues are looked for under <prefix>/share/locale beside the installed program and
// under locale/ of the build folder, then where the toolkit looks. Without a catalogue
// the texts stay English. Call once, before any window.
void SetUpTranslations(const std::filesystem::path& executable);

// The same catalogue for texts printed to the terminal: a text of the program's own in
// the chosen language, in UTF-8. Empty (the texts stay English) when no catalogue fits,
// or when the terminal's character set is not UTF-8. Needs the toolkit's console part
// started (wxInitialize), not a display; use it while that lives.
std::function<std::string(std::string_view)> TerminalTranslation(
    const std::filesystem::path& executable);

}  // namespace zonero
