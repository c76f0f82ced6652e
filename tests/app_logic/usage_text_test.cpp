#include "app/usage_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "res/game_keys.h"

namespace zonero {

namespace {

struct RequestCase {
    std::vector<std::string> args;
    InfoRequest request;
};

class InfoRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(InfoRequestTest, Finds) {
    EXPECT_EQ(FindInfoRequest(GetParam().args), GetParam().request);
}

using R = InfoRequest;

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
                      RequestCase{{"-help", "/h", "-H", "--HELP", "-version", "/version"}, R::None},
                      RequestCase{{"--help=1", "--versions"}, R::None},
                      // A toolkit option's value is not a request.
                      RequestCase{{"--name", "--help"}, R::None},
                      RequestCase{{"--display", "--version", "-h"}, R::Help}));

TEST(GameKeysTest, ParsesLinesWithATabSkippingTheRest) {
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

TEST(UsageTextTest, ListsEverySwitchAndEveryKeyInLinesOfAtMost80Columns) {
    const std::string text = UsageText();
    EXPECT_TRUE(text.starts_with("Usage: zonero [OPTION]... [FILE]\n"));
    for (const char* option : {"--help", "--version", "-Embedding", "-Automation", "-p FILE",
                               "-pt FILE PRINTER DRIVER PORT", "-dde"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    // Every key with its action beside it, however the lines are broken.
    std::string flowing;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!flowing.empty() && flowing.back() != ' ')) {
            flowing += blank ? ' ' : c;
        }
    }
    const auto keys = res::GameKeys();
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) {
        const std::string row = " " + std::string(key.keys) + " " + std::string(key.action) + " ";
        EXPECT_NE(flowing.find(row), std::string::npos) << row;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(AnswerInfoRequestTest, PrintsTheAskedTextAndAnswersItsStatus) {
    std::ostringstream out;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--version"}, out), 0);
    EXPECT_EQ(out.str(), "zonero 1.1.3.0\n");

    std::ostringstream help;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"a.znr", "-h"}, help), 0);
    EXPECT_EQ(help.str(), UsageText());

    std::ostringstream none;
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"a.znr"}, none), std::nullopt);
    EXPECT_TRUE(none.str().empty());

    // A text that could not be written is a failure.
    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_EQ(AnswerInfoRequest(std::vector<std::string>{"--help"}, broken), 1);
}

}  // namespace

}  // namespace zonero
