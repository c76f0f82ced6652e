/*
 * Tests the command-line side that runs before any window. FindInfoRequest classifies the
 * arguments as help, version, an unknown option or a bad board number, and AnswerInfoRequest
 * prints the matching text and returns the exit status, or nullopt when the program should go on.
 * UsageText builds the help from a translation function and the key list of res::GameKeys,
 * wrapping lines to the width. The last fixture loads the catalogue built with the program through
 * TerminalTranslation under chosen locale variables, with the toolkit's console part started once
 * for the whole suite.
 */
#include "app/usage_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/translations.h"
#include "res/game_keys.h"
#include "tests/support/console_toolkit.h"
#include "tests/support/scoped_env.h"

namespace zonero {

namespace {

struct RequestCase {
    std::vector<std::string> args;
    InfoRequest request;
};

class InfoRequestTest : public ::testing::TestWithParam<RequestCase> {};

// Only the kind of request is compared, not the rest of what FindInfoRequest returns.
TEST_P(InfoRequestTest, Finds) {
    EXPECT_EQ(FindInfoRequest(GetParam().args).request, GetParam().request);
}

using R = InfoRequest;

// Worked cases: "--display" takes the next argument as its value, so "--version" is skipped and
// "-h" is the first request. In "a.znr", "--help=1", "--help" the first option is not spelled
// exactly and wins as unknown. 4294967295 is the largest board number, so one more is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, InfoRequestTest,
    ::testing::Values(RequestCase{{}, R::None}, RequestCase{{"game.znr"}, R::None},
                      RequestCase{{"--help"}, R::Help}, RequestCase{{"-h"}, R::Help},
                      RequestCase{{"--version"}, R::Version},
                      // Wherever it stands; the first request wins.
                      RequestCase{{"-Embedding", "a.znr", "--help"}, R::Help},
                      RequestCase{{"--version", "-h"}, R::Version},
                      RequestCase{{"-h", "--version"}, R::Help},
                      // Spelled exactly: the old switches keep their meaning.
                      RequestCase{{"-help", "/h", "-H", "-version", "/version", "-bogus"}, R::None},
                      // Any other option of the "--" form is unknown.
                      RequestCase{{"--HELP"}, R::UnknownOption},
                      RequestCase{{"a.znr", "--help=1", "--help"}, R::UnknownOption},
                      RequestCase{{"--versions"}, R::UnknownOption},
                      // A toolkit option and its value are not a request.
                      RequestCase{{"--name", "--help"}, R::None},
                      RequestCase{{"--display", "--version", "-h"}, R::Help},
                      RequestCase{{"--display=:1", "--g-fatal-warnings", "--class=Z"}, R::None},
                      // After "--" only names follow.
                      RequestCase{{"--", "--bogus", "--help"}, R::None},
                      // A board number, as its own argument or after "=".
                      RequestCase{{"--board", "42"}, R::None},
                      RequestCase{{"--board=4294967295", "a.znr"}, R::None},
                      RequestCase{{"--board", "--help"}, R::BadBoardNumber},
                      RequestCase{{"--board"}, R::BadBoardNumber},
                      RequestCase{{"--board", ""}, R::BadBoardNumber},
                      RequestCase{{"--board", "-5"}, R::BadBoardNumber},
                      RequestCase{{"--board=4294967296"}, R::BadBoardNumber},
                      RequestCase{{"--board=12x"}, R::BadBoardNumber},
                      RequestCase{{"--boards=1"}, R::UnknownOption}));

TEST(GameKeysTest, ParsesLinesWithATabSkippingTheRest) {
    // A line counts only when it has a tab with keys before it. It splits at the first tab only,
    // so "step\tonce" stays whole, and the trailing "\r" is dropped. A line starting with "#" is
    // skipped even with a tab, and the last line needs no newline.
    const auto keys = res::ParseGameKeys(
        "# comment\tnot a key\n"
        "\n"
        "Ctrl+Z\tundo\n"
        "no tab here\n"
        "\tno keys\n"
        "F1\tthe rules\r\n"
        "Space\tstep\tonce");
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].keys, "Ctrl+Z");
    EXPECT_EQ(keys[0].action, "undo");
    EXPECT_EQ(keys[1].keys, "F1");
    EXPECT_EQ(keys[1].action, "the rules");
    EXPECT_EQ(keys[2].keys, "Space");
    EXPECT_EQ(keys[2].action, "step\tonce");
}

TEST(GameKeysTest, BuiltInListNamesTheWindowShortcuts) {
    std::vector<std::string> names;
    for (const auto& key : res::GameKeys()) {
        names.emplace_back(key.keys);
    }
    for (const char* shortcut : {"Ctrl+N", "Ctrl+Q", "F1", "F11"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), shortcut), names.end()) << shortcut;
    }
}

// Besides the switches, the key list must appear in full and no line may pass 80 bytes, which is
// 80 columns for ASCII English.
TEST(UsageTextTest, ListsEverySwitchAndEveryKeyInLinesOfAtMost80Columns) {
    const std::string text = UsageText();
    EXPECT_TRUE(text.starts_with("Usage: zonero [OPTION]... [FILE]\n"));
    for (const char* option : {"--help", "--version", "-Embedding", "-Automation", "-p FILE",
                               "-pt FILE PRINTER DRIVER PORT", "-dde"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    // Every key with its action beside it, however the lines are broken.
    std::string flowing;
    // Runs of spaces and newlines become one space. A key whose action wraps onto an indented next
    // line then reads as "keys action" in one stretch.
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!flowing.empty() && flowing.back() != ' ')) {
            flowing += blank ? ' ' : c;
        }
    }
    const auto keys = res::GameKeys();
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) {
        // The padding makes a key match only as whole words, so " F1 " cannot be found inside "
        // F11 ".
        const std::string row = " " + std::string(key.keys) + " " + std::string(key.action) + " ";
        EXPECT_NE(flowing.find(row), std::string::npos) << row;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The English text as it has always been printed, to the byte.
TEST(UsageTextTest, EnglishTextIsUnchanged) {
    // Any change to wording, wrapping or padding fails here, byte for byte.
    EXPECT_EQ(UsageText(), R"(Usage: zonero [OPTION]... [FILE]
A deduction puzzle: find the hidden board of four colours with as few hints as
possible.

FILE is a Zonero document (*.znr) to open.

Options:
  -h, --help                    show this help and exit
  --version                     show the version and exit
  --board NUMBER                start with the board of that number
  -Embedding, -Automation       start without the splash picture
  -p FILE                       open FILE and end without a window (nothing is
                                printed)
  -pt FILE PRINTER DRIVER PORT  the same; the last three are not used
  -dde                          accepted for the desktop; changes nothing
Each of the last four may begin with / instead of -. Other options of one - are
ignored.

Keys and mouse buttons:
  Left mouse button, dragged     ask a hint: the colours of the 2x2 area around
                                 the pointer
  Right mouse button             step a square through red, green, blue, white
                                 and unpainted
  Right mouse button, dragged    copy the pressed square's colour onto the
                                 released one
  Arrow keys                     move the square cursor
  Home, End, Page Up, Page Down  move the cursor to the left, right, top or
                                 bottom edge
  1, 2, 3, 4                     paint the square red, green, blue or white
  0, Delete, Shift+Delete, BackSpace
                                 clear the square
  Space                          step the square's colour
  H                              ask a hint for the 2x2 area at the cursor
  R                              read the cursor's row to a screen reader
  C                              read the cursor's column
  L                              read the clues that cover the cursor square
  S                              read the squares painted per colour, the hints
                                 used and the aid's verdict
  Tab                            move between the board, the buttons and the
                                 clue list
  Ctrl+Z                         undo
  Ctrl+Shift+Z, Ctrl+Y           redo
  Ctrl+Shift+Delete              clear the whole guess
  Ctrl+N                         new game
  Ctrl+Q                         quit
  F1                             the rules
  Ctrl+?                         the keyboard shortcuts
  F11                            full screen on or off
Swap Mouse Buttons in Game > Settings exchanges the two mouse buttons.
)");
}

TEST(UsageTextTest, EveryTextButTheSwitchesGoesThroughTheTranslation) {
    // Each text handed to the translation comes back upper-cased. Once the switches that stay
    // untranslated are cut out, a lowercase letter left would be English that bypassed the
    // translation.
    std::string text = UsageText([](std::string_view english) {
        std::string upper(english);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper;
    });
    for (const char* option : {"-h, --help", "--version", "-Embedding, -Automation", "-dde"}) {
        ASSERT_NE(text.find(option), std::string::npos) << option;
        text = ReplaceAll(text, option, "");
    }
    const auto lower = std::find_if(text.begin(), text.end(),
                                    [](unsigned char c) { return std::islower(c) != 0; });
    EXPECT_EQ(lower, text.end()) << text;
}

// A letter of two bytes takes one column: the layout of a translation whose words are as
// long as the English ones is the English layout.
TEST(UsageTextTest, LaysOutTranslationsByCharactersNotBytes) {
    // "ç" is two bytes in UTF-8. If the padding counted bytes, the accented text would lose a
    // column on every replaced "c" and differ from the English layout with the same replacement.
    const std::string accented = UsageText(
        [](std::string_view english) { return ReplaceAll(std::string(english), "c", "\u00e7"); });
    EXPECT_EQ(accented, ReplaceAll(UsageText(), "c", "\u00e7"));
}

TEST(AnswerInfoRequestTest, PrintsTheAskedTextAndAnswersItsStatus) {
    std::ostringstream out;
    std::ostringstream err;
    // Status 0 for a text asked and printed; nullopt, with nothing written to either stream, when
    // no request is found.
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--version"}, out, err), 0);
    EXPECT_EQ(out.str(), "zonero 1.1.3.0\n");

    std::ostringstream help;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"a.znr", "-h"}, help, err), 0);
    EXPECT_EQ(help.str(), UsageText());

    std::ostringstream none;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"a.znr"}, none, err), std::nullopt);
    EXPECT_TRUE(none.str().empty());
    EXPECT_TRUE(err.str().empty());

    // A text that could not be written is a failure.
    std::ostringstream broken;
    // With badbit set every write fails, so printing the help yields status 1.
    broken.setstate(std::ios::badbit);
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--help"}, broken, err), 1);
}

// One line naming the option and the way to the help, on the error stream, status 2.
TEST(AnswerInfoRequestTest, RefusesAnUnknownOptionAsGnuProgramsDo) {
    std::ostringstream out;
    std::ostringstream err;
    // The unknown option comes before "-h" and wins: status 2, nothing on the output stream.
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"a.znr", "--bogus", "-h"}, out, err), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(err.str(), "zonero: unrecognized option '--bogus'; see 'zonero --help'\n");
}

TEST(AnswerInfoRequestTest, RefusesABadBoardNumberWithTheRange) {
    // Both spellings give the same message quoting the value and stating the range.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--board", "12ab"}, std::vector<std::string>{"--board=12ab"}}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerInfoRequest(args, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_EQ(err.str(),
                  "zonero: '12ab' is no board number; a board number is a whole "
                  "number from 0 to 4294967295\n");
    }
}

// --help with the catalogue this build compiled, looked for beside the program as built,
// the toolkit's console part started as the program starts it (no display in these tests).
class CatalogueUsageTest : public ::testing::Test {
protected:
    // The console toolkit is started once before the suite's tests and released after the last.
    static void SetUpTestSuite() { s_toolkit = std::make_unique<test::ConsoleToolkit>(); }
    static void TearDownTestSuite() { s_toolkit.reset(); }

    // LANG alone carries a value here, so it decides language and character set. The ScopedEnv
    // objects live until the return, so these settings hold while TerminalTranslation reads them.
    static TextTranslation TranslationUnder(const char* lang) {
        const test::ScopedEnv language("LANGUAGE", nullptr);
        const test::ScopedEnv all("LC_ALL", nullptr);
        const test::ScopedEnv messages("LC_MESSAGES", nullptr);
        const test::ScopedEnv characters("LC_CTYPE", nullptr);
        const test::ScopedEnv main("LANG", lang);
        return TerminalTranslation(std::filesystem::path(ZONERO_TEST_BUILD_DIR) / "app" / "zonero");
    }

    static inline std::unique_ptr<test::ConsoleToolkit> s_toolkit;
};

TEST_F(CatalogueUsageTest, GermanLocalePrintsGermanWithEveryKeyTranslated) {
    ASSERT_TRUE(s_toolkit->IsStarted());
    const TextTranslation german = TranslationUnder("de_DE.UTF-8");
    // A TextTranslation tests false when no catalogue applies.
    ASSERT_TRUE(german);
    const std::string text = UsageText(german);
    EXPECT_TRUE(text.starts_with("Aufruf: zonero [OPTION]... [DATEI]\n")) << text;
    EXPECT_NE(text.find("  -p DATEI  "), std::string::npos) << text;
    EXPECT_NE(text.find("Tasten und Maustasten:\n"), std::string::npos) << text;
    for (const auto& key : res::GameKeys()) {
        const std::string action = german(key.action);
        // Every action must differ from its English text, that is, be translated.
        EXPECT_NE(action, key.action) << key.action;
        EXPECT_NE(text.find(german(key.keys)), std::string::npos) << key.keys;
    }
    EXPECT_EQ(german("Ctrl+Shift+Z, Ctrl+Y"), "Strg+Umschalt+Z, Strg+Y");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
        // characters, and each line may have at most 79.
        const auto columns = std::count_if(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(columns, 79) << line;
    }
    // The version is the same in every language.
    std::ostringstream version;
    // Output and error share one stream here, so the version text must be all that is written.
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--version"}, version, version, german),
              0);
    EXPECT_EQ(version.str(), "zonero 1.1.3.0\n");
    std::ostringstream help;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"-h"}, help, help, german), 0);
    EXPECT_EQ(help.str(), text);
    std::ostringstream unknown;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--bogus"}, unknown, unknown, german), 2);
    EXPECT_EQ(unknown.str(),
              "zonero: unbekannte Option \u201e--bogus\u201c; siehe \u201ezonero --help\u201c\n");
}

TEST_F(CatalogueUsageTest, OtherLanguagesAndOtherCharacterSetsStayEnglish) {
    ASSERT_TRUE(s_toolkit->IsStarted());
    for (const char* lang :
         {"C", "C.UTF-8", "en_US.UTF-8", "xx_YY.UTF-8", "fr_FR.UTF-8", "de_DE.ISO-8859-1"}) {
        EXPECT_FALSE(TranslationUnder(lang)) << lang;
    }
    // An English locale gives the very same text as no translation at all.
    EXPECT_EQ(UsageText(TranslationUnder("en_US.UTF-8")), UsageText());
}

}  // namespace

}  // namespace zonero
