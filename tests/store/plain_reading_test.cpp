#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/settings_file_format.h"

namespace {

using zonero::store::ParseSettingsText;
using zonero::store::ParseSettingsTextThroughWx;

// Plain files are read in one pass; whatever the text, the result must be what
// wxFileConfig makes of it. Texts are built from lines that sit on and just off the
// plain form, so that both ways of reading are taken and every border is crossed.
TEST(PlainReadingTest, AgreesWithWxFileConfigOnEveryText) {
    const std::vector<std::string> names = {"Width", "width", "A", "%41", "%61",  "a%2Fb",   ".x",
                                            "!imm",  "Name",  "0", "9",   "É",    "é",       "a b",
                                            "a/b",   "x\\y",  "",  "(*)", "@-_.", "Settings"};
    const std::vector<std::string> values = {
        "1",      "",  "a b", " lead", "trail ", "x;y", "#z", "q\"uote", "\"quoted\"",
        "b\\\\s", "é", "a=b", "tab\t", "\xff",   "\\n", "-7", "+3",      "2147483648"};
    std::mt19937 random(20241217);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    int plainTexts = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int lines = std::uniform_int_distribution(0, 8)(random);
        for (int i = 0; i < lines; ++i) {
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
        if (std::uniform_int_distribution(0, 4)(random) == 0 && !text.empty()) {
            text.pop_back();
        }
        const auto expected = ParseSettingsTextThroughWx(text);
        ASSERT_EQ(ParseSettingsText(text), expected) << "text:\n" << text;
        plainTexts += text.find_first_of("\r\\\" ") == std::string::npos ? 1 : 0;
    }
    // Both ways of reading were taken many times.
    EXPECT_GT(plainTexts, 100);
}

}  // namespace
