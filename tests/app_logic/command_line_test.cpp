#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace zonero {

namespace {

struct Case {
    std::vector<std::string> args;
    StartAction action;
    bool splashAllowed;
    std::string fileName;
};

// So that a failing case names itself.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "{";
    for (const auto& arg : c.args) {
        *os << " '" << arg << "'";
    }
    *os << " }";
}

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, Parses) {
    const Case& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.splashAllowed, c.splashAllowed);
    EXPECT_EQ(parsed.fileName, c.fileName);
}

using A = StartAction;

INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLineTest,
    ::testing::Values(
        Case{{}, A::NewGame, true, ""}, Case{{"game.znr"}, A::OpenFile, true, "game.znr"},
        Case{{"/home/me/My Games/a b.ZNR"}, A::OpenFile, true, "/home/me/My Games/a b.ZNR"},
        // Both switch characters, for every word.
        Case{{"-Embedding"}, A::NewGame, false, ""}, Case{{"/Embedding"}, A::NewGame, false, ""},
        Case{{"-Automation"}, A::NewGame, false, ""},
        Case{{"/Automation", "x.znr"}, A::OpenFile, false, "x.znr"},
        Case{{"-p", "a.znr"}, A::PrintAndExit, true, "a.znr"},
        Case{{"/p", "a.znr"}, A::PrintAndExit, true, "a.znr"},
        Case{{"/pt", "a.znr", "Printer", "Driver", "Port"}, A::PrintAndExit, true, "a.znr"},
        Case{{"-pt", "a.znr", "Printer"}, A::PrintAndExit, true, "a.znr"},
        Case{{"-p"}, A::PrintAndExit, true, ""},
        // No conversation with the desktop exists: "dde" starts as if it were absent.
        Case{{"-dde"}, A::NewGame, true, ""}, Case{{"/dde", "a.znr"}, A::OpenFile, true, "a.znr"},
        // Letter case counts: a wrong spelling is an unknown switch, ignored...
        Case{{"-embedding"}, A::NewGame, true, ""},
        Case{{"-P", "a.znr"}, A::OpenFile, true, "a.znr"}, Case{{"-DDE"}, A::NewGame, true, ""},
        // ...except after '/', where it is an absolute path.
        Case{{"/embedding"}, A::OpenFile, true, "/embedding"},
        Case{{"/P"}, A::OpenFile, true, "/P"},
        // Order does not matter.
        Case{{"a.znr", "-p"}, A::PrintAndExit, true, "a.znr"},
        Case{{"a.znr", "/Embedding"}, A::OpenFile, false, "a.znr"},
        // Several names: the first is the file.
        Case{{"a.znr", "b.znr", "c.znr"}, A::OpenFile, true, "a.znr"},
        Case{{"", "b.znr"}, A::OpenFile, true, "b.znr"},
        // Unknown switches and a lone '-' are ignored (an unknown "--" option never gets
        // here: start-up refuses it first).
        Case{{"-x", "-", "-Embedding=1", "a.znr"}, A::OpenFile, true, "a.znr"},
        // After "--" every argument is a name.
        Case{{"--", "-p", "b.znr"}, A::OpenFile, true, "-p"},
        Case{{"/Embedding", "-Automation", "-p", "-dde", "z.znr"}, A::PrintAndExit, false, "z.znr"},
        // The toolkit's options are skipped with their values, in either form.
        Case{{"--display", ":1", "a.znr"}, A::OpenFile, true, "a.znr"},
        Case{{"--display=:1", "--class", "Zonero", "--name", "z", "a.znr"},
             A::OpenFile,
             true,
             "a.znr"},
        Case{{"--gtk-module", "m", "--g-fatal-warnings"}, A::NewGame, true, ""}));

// A child run of this test binary reports what ProgramArguments() read.
// The number after "--board" is no file name; a game starts on that board.
TEST(CommandLineBoardTest, TakesTheNumberAndLeavesTheFileAlone) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(ParseCommandLine(Args{"--board", "20261217"}).board, 20261217U);
    EXPECT_EQ(ParseCommandLine(Args{"--board", "20261217"}).action, StartAction::NewGame);
    EXPECT_EQ(ParseCommandLine(Args{"--board", "7"}).fileName, "");
    const CommandLine both = ParseCommandLine(Args{"a.znr", "--board=5"});
    EXPECT_EQ(both.board, 5U);
    EXPECT_EQ(both.fileName, "a.znr");
    EXPECT_EQ(ParseCommandLine(Args{"--", "--board", "5"}).board, std::nullopt);
    EXPECT_EQ(ParseCommandLine(Args{"a.znr"}).board, std::nullopt);
}

TEST(ProgramArgumentsTest, AreTheBytesTheProcessWasStartedWith) {
    if (const char* out = std::getenv("ZONERO_TEST_ARGS_OUT")) {
        std::ofstream record(out, std::ios::binary);
        for (const auto& arg : ProgramArguments()) {
            record << arg << '\0';
        }
        return;
    }
    const std::string out = ::testing::TempDir() + "zonero-args-" + std::to_string(::getpid());
    const std::vector<std::string> args = {
        "--gtest_filter=ProgramArgumentsTest.*", "a b", "\xff\xfe.znr", "", "-p", "ünïcode.ZNR"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("ZONERO_TEST_ARGS_OUT", out.c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>("zonero_app_logic_tests")};
        for (const auto& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(out, std::ios::binary);
    std::vector<std::string> read;
    for (std::string arg; std::getline(in, arg, '\0');) {
        read.push_back(arg);
    }
    std::remove(out.c_str());
    EXPECT_EQ(read, args);
}

}  // namespace

}  // namespace zonero
