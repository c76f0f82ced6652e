/*
 * Checks, over a table of environments, which message languages WantedLanguages reads from the
 * locale variables and which one ChooseLanguage then picks from catalogues for "de" and "pt_BR".
 * It also checks whether TerminalTakesUtf8 judges the terminal to take UTF-8. Each case hands its
 * variables over as a map wrapped by LookupIn, so the process's own environment is never read.
 */
#include "app/message_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zonero {

namespace {

using Environment = std::map<std::string, std::string>;

// The returned lookup answers nullptr for a name the map lacks and the stored characters
// otherwise, so a variable set to "" comes back as "", not as unset. It holds the map by
// reference, so the map must outlive every call; here it is the test parameter, which lives
// through the test body.
EnvironmentLookup LookupIn(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

struct LanguageCase {
    Environment environment;
    // Languages in order of preference; empty when nothing is set or the locale is C or POSIX.
    std::vector<std::string> wanted;
    std::string chosen;  // with catalogues for "de" and "pt_BR"
};

class MessageLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MessageLanguageTest, ReadsTheEnvironmentAsGettextDoes) {
    // The computed list, not the expected one, is fed to ChooseLanguage, so a wrong list also
    // shows up as a wrong choice.
    const std::vector<std::string> wanted = WantedLanguages(LookupIn(GetParam().environment));
    EXPECT_EQ(wanted, GetParam().wanted);
    const std::vector<std::string> available = {"de", "pt_BR"};
    EXPECT_EQ(ChooseLanguage(wanted, available), GetParam().chosen);
}

// "de_AT.utf8@euro" gives "de_AT@euro": the codeset after the dot is dropped and the modifier
// kept, and "de" is still chosen from the language alone. "pt_PT" does not fall back to "pt_BR".
INSTANTIATE_TEST_SUITE_P(
    Environments, MessageLanguageTest,
    ::testing::Values(
        LanguageCase{{}, {}, ""}, LanguageCase{{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}, "de"},
        LanguageCase{{{"LANG", "de_AT.utf8@euro"}}, {"de_AT@euro"}, "de"},
        LanguageCase{{{"LANG", "pt_BR.UTF-8"}}, {"pt_BR"}, "pt_BR"},
        LanguageCase{{{"LANG", "pt_PT.UTF-8"}}, {"pt_PT"}, ""},
        LanguageCase{{{"LANG", "en_US.UTF-8"}}, {"en_US"}, ""},
        LanguageCase{{{"LANG", "xx_YY.UTF-8"}}, {"xx_YY"}, ""},
        LanguageCase{{{"LANG", "C"}}, {}, ""},
        LanguageCase{{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}, ""},
        // The first set of LC_ALL, LC_MESSAGES and LANG; an empty one is not set.
        LanguageCase{{{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {}, ""},
        LanguageCase{
            {{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "C"}}, {"de_DE"}, "de"},
        LanguageCase{{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, {"de_CH"}, "de"},
        // LANGUAGE replaces the locale's language, unless that is C.
        LanguageCase{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}, "de"},
        LanguageCase{{{"LANG", "C"}, {"LANGUAGE", "de"}}, {}, ""},
        LanguageCase{{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}, "de"},
        LanguageCase{{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr::de_DE"}}, {"fr", "de_DE"}, "de"},
        LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, {"fr"}, ""},
        // English, the texts' own language, first in the list wins over a catalogue.
        LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, {"en_GB", "de"}, ""},
        LanguageCase{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE"}, "de"}));

struct CharsetCase {
    Environment environment;
    bool utf8;
};

class TerminalCharsetTest : public ::testing::TestWithParam<CharsetCase> {};

// The character set is read from LC_ALL, then LC_CTYPE, then LANG. When none names a set, as with
// no variables or plain "de_DE", the answer is UTF-8.
TEST_P(TerminalCharsetTest, TakesUtf8UnlessAnotherSetIsNamed) {
    EXPECT_EQ(TerminalTakesUtf8(LookupIn(GetParam().environment)), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, TerminalCharsetTest,
    ::testing::Values(
        CharsetCase{{}, true}, CharsetCase{{{"LANG", "de_DE.UTF-8"}}, true},
        CharsetCase{{{"LANG", "de_DE.utf8@euro"}}, true}, CharsetCase{{{"LANG", "de_DE"}}, true},
        CharsetCase{{{"LANG", "de_DE.ISO-8859-1"}}, false},
        CharsetCase{{{"LANG", "de_DE@euro"}, {"LC_CTYPE", "de_DE.ISO-8859-15"}}, false},
        CharsetCase{{{"LC_ALL", "de_DE.UTF-8"}, {"LC_CTYPE", "de_DE.ISO-8859-1"}}, true},
        // LC_MESSAGES names the language, not the terminal's characters.
        CharsetCase{{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "de_DE.ISO-8859-1"}}, true}));

}  // namespace

}  // namespace zonero
