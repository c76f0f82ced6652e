#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zonero {

// What the program does at start-up, read from its arguments.
//
// A switch begins with '-' or '/' followed by its word, spelled exactly so, letter case
// included: "Embedding", "Automation", "p", "pt", "dde". The first argument that is not a
// switch names the file; with "pt" the next three name the printer, driver and port, and
// every further name is ignored. Unknown '-' switches are ignored.
//
// On this system an argument that begins with '/' is an absolute path, so it counts as a
// switch only when the rest is one of the words above; any other one names a file. The
// toolkit's own options that take a separate value ("--display :1", "--class", "--name",
// ...) are skipped with their value. After "--" every argument is a name.
enum class StartAction {
    NewGame,       // create the window and start the first game
    OpenFile,      // start as for NewGame, then open `fileName`
    PrintAndExit,  // open `fileName` without a window, then end (nothing is printed)
};

struct CommandLine {
    StartAction action = StartAction::NewGame;
    bool splashAllowed = true;  // false with "Embedding" or "Automation"
    std::string fileName;       // empty unless a name was given
    // "--board NUMBER" or "--board=NUMBER": the first game's board, chosen by its number.
    std::optional<std::uint32_t> board;

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// `args` are the program's arguments without the program name.
CommandLine ParseCommandLine(std::span<const std::string> args);

// "--help" or "-h", and "--version", ask for a text instead of a game; any other option
// of the "--" form is unknown and answered with an error, as GNU programs do. The first of
// them counts wherever it stands; a toolkit option and its value are no request, and
// nothing after "--" is an option.
enum class InfoRequest {
    None,
    Help,
    Version,
    UnknownOption,
    BadBoardNumber,  // "--board" without a value that is a board number
};

struct FoundInfoRequest {
    InfoRequest request = InfoRequest::None;
    std::string_view argument;  // the argument that asks; empty with InfoRequest::None
};

FoundInfoRequest FindInfoRequest(std::span<const std::string> args);

// The arguments this process was started with, without the program name, byte for byte
// as they were given. The toolkit's copy cannot serve: it drops a file name that is not
// valid in the locale's encoding and garbles others outside a UTF-8 locale. Linux only
// (read from /proc/self/cmdline).
std::vector<std::string> ProgramArguments();

}  // namespace zonero
