#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zonero {

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The languages the user asks the program's texts in, best first, read as gettext reads
// them: the locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; when it
// is "C" or "POSIX" (or none is set) the texts stay as written, else LANGUAGE, a list
// separated by ':', when set, replaces it. Codesets are dropped ("de_DE.UTF-8" is "de_DE").
std::vector<std::string> WantedLanguages(const EnvironmentLookup& environment);

// The first of `wanted` that one of `available` (catalogue names such as "de" or "pt_BR")
// translates, "de_AT" falling back to "de"; empty when English, the texts' own language,
// comes first or nothing fits.
std::string ChooseLanguage(std::span<const std::string> wanted,
                           std::span<const std::string> available);

// Whether text in UTF-8 can be written to the terminal: the character set of the first
// set of LC_ALL, LC_CTYPE and LANG is UTF-8 or not named, as today's terminals take.
bool TerminalTakesUtf8(const EnvironmentLookup& environment);

}  // namespace zonero
