/*
 * Fuzz tests that hold the store's own settings reader and rewriter to wxFileConfig, whose
 * reading, through ParseSettingsTextThroughWx, is taken as the expected result. Texts are built
 * from fixed seeds, so each run tests the same cases, and each mismatch prints the text that
 * caused it. The counters at the end of each test make sure that enough of the generated texts
 * took the plain path for the comparison to mean something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/settings_entries.h"
#include "store/settings_file_format.h"

namespace zonero {

namespace {

using store::ParseSettingsText;
using store::ParseSettingsTextThroughWx;

// Plain files are read in one pass; whatever the text, the result must be what
// wxFileConfig makes of it. Texts are built from lines that sit on and just off the
// plain form, so that both ways of reading are taken and every border is crossed.
TEST(PlainReadingTest, AgreesWithWxFileConfigOnEveryText) {
    // Names vary in case, percent forms, slashes, backslashes, non-ASCII letters and the empty
    // name.
    const std::vector<std::string> names = {"Width", "width", "A", "%41", "%61",  "a%2Fb",   ".x",
                                            "!imm",  "Name",  "0", "9",   "É",    "é",       "a b",
                                            "a/b",   "x\\y",  "",  "(*)", "@-_.", "Settings"};
    // Values carry edge blanks, quotes, backslashes, comment marks, a lone byte 0xff and an
    // integer one past the int range.
    const std::vector<std::string> values = {
        "1",      "",  "a b", " lead", "trail ", "x;y", "#z", "q\"uote", "\"quoted\"",
        "b\\\\s", "é", "a=b", "tab\t", "\xff",   "\\n", "-7", "+3",      "2147483648"};
    // The fixed seed makes every run build the same 3000 texts.
    std::mt19937 random(20241217);
    // Draws one element uniformly; each list it is given is non-empty, which the bound size() - 1
    // needs.
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    int plainTexts = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Zero lines gives the empty text, which is compared too.
        const int lines = std::uniform_int_distribution(0, 8)(random);
        for (int i = 0; i < lines; ++i) {
            // Twelve outcomes, with 8 to 11 all falling to default, so a third of the lines are
            // bare name=value.
            switch (std::uniform_int_distribution(0, 11)(random)) {
                case 0:
                case 1:
                    text += "[" + pick(names) + "]\n";
                    break;
                case 2:
                    text += "; comment\n";
                    break;
                case 3:
                    text += "#" + pick(values) + "\n";
                    break;
                case 4:
                    text += "\n";
                    break;
                case 5:
                    text += "[" + pick(names) + "] ; c\n";
                    break;
                case 6:
                    text += "  " + pick(names) + "=" + pick(values) + "\n";
                    break;
                case 7:
                    text += pick(names) + " = " + pick(values) + "\r\n";
                    break;
                default:
                    text += pick(names) + "=" + pick(values) + "\n";
            }
        }
        // Every line ends in a newline, so this drops the final one, leaving a trailing carriage
        // return after a case 7 line; one text in five ends this way.
        if (std::uniform_int_distribution(0, 4)(random) == 0 && !text.empty()) {
            text.pop_back();
        }
        const auto expected = ParseSettingsTextThroughWx(text);
        ASSERT_EQ(ParseSettingsText(text), expected) << "text:\n" << text;
        // A text counts as plain when it holds no carriage return, backslash, double quote or
        // space.
        plainTexts += text.find_first_of("\r\\\" ") == std::string::npos ? 1 : 0;
    }
    // Both ways of reading were taken many times.
    EXPECT_GT(plainTexts, 100);
}

// Plain files are also edited line by line; whatever is written must read back through
// wxFileConfig as exactly the entries asked for, comments kept.
TEST(PlainReadingTest, EditedPlainFilesReadBackThroughWxFileConfig) {
    const std::vector<std::string> sections = {"Settings", "settings", "Names", "Scores", "New"};
    const std::vector<std::string> names = {"Width", "width", "0",   "9",  "LastUser",
                                            "a b",   ".dot",  "x/y", "New"};
    const std::vector<std::string> values = {"1", "", "Alice Smith", " lead", "q\"", "é", "-3"};
    std::mt19937 random(7);
    int plainEdits = 0;
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int round = 0; round < 1500; ++round) {
        std::string text = "; kept comment\n";
        // s counts down from at most 3; odd s gives Names and even gives Settings, so section
        // names such as Names3, Settings2 and Names1 never repeat within a text.
        for (int s = std::uniform_int_distribution(0, 3)(random); s > 0; --s) {
            text +=
                "[" + std::string(s % 2 == 0 ? "Settings" : "Names") + std::to_string(s) + "]\n";
            for (int e = std::uniform_int_distribution(0, 3)(random); e > 0; --e) {
                text += "E" + std::to_string(e) + "=v" + std::to_string(e) + "\n";
            }
            if (std::uniform_int_distribution(0, 2)(random) == 0) {
                text += "\n# note\n";
            }
        }
        // wanted starts as wxFileConfig's reading of the text and is then changed at random.
        auto wanted = ParseSettingsTextThroughWx(text);
        for (int change = std::uniform_int_distribution(0, 4)(random); change > 0; --change) {
            switch (std::uniform_int_distribution(0, 2)(random)) {
                case 0:
                    SetProfileString(wanted, pick(sections), pick(names), pick(values));
                    break;
                case 1:
                    if (!wanted.empty()) {
                        // Removes the first entry of the first section in wanted's own order; this
                        // may leave a section empty.
                        auto& section = wanted.begin()->second;
                        if (!section.empty()) {
                            section.erase(section.begin());
                        }
                    }
                    break;
                default:
                    for (auto& [name, entries] : wanted) {
                        for (auto& [entry, value] : entries) {
                            value = pick(values);
                        }
                    }
            }
        }
        // Sections left empty by removals are dropped, so that wanted holds only sections that
        // have entries.
        std::erase_if(wanted, [](const auto& section) { return section.second.empty(); });
        // An empty optional means the rewriter gave up, which fails the round.
        const auto rewritten = store::RewriteSettingsText(text, wanted);
        ASSERT_TRUE(rewritten.has_value()) << text;
        ASSERT_EQ(ParseSettingsTextThroughWx(*rewritten), wanted) << "from:\n"
                                                                  << text << "to:\n"
                                                                  << *rewritten;
        // Values with edge blanks or quotes need wxFileConfig's escapes; the others are
        // edited line by line, and the comment stays.
        const bool plainValues = std::all_of(wanted.begin(), wanted.end(), [](const auto& s) {
            return std::all_of(s.second.begin(), s.second.end(), [](const auto& e) {
                return e.second != " lead" && e.second != "q\"";
            });
        });
        if (plainValues) {
            // rfind with position 0 returns 0 only when the rewritten text begins with the kept
            // comment.
            EXPECT_EQ(rewritten->rfind("; kept comment\n", 0), 0u) << *rewritten;
            ++plainEdits;
        }
    }
    // At least 300 of the 1500 rounds must have been plain edits.
    EXPECT_GT(plainEdits, 300);
}

}  // namespace

}  // namespace zonero
