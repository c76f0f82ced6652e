#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "model/board_number.h"

namespace zonero {

namespace {

constexpr std::array<std::string_view, 5> kSwitchWords = {"Embedding", "Automation", "p", "pt",
                                                          "dde"};

// GTK's options that may take their value as the next argument; GTK reads and removes
// them before the program sees its arguments, and so must this parser.
constexpr std::array<std::string_view, 8> kToolkitOptionsWithValue = {
    "--display",   "--class",        "--name",      "--gtk-module",
    "--gtk-debug", "--gtk-no-debug", "--gdk-debug", "--gdk-no-debug"};

bool TakesToolkitValue(std::string_view arg) {
    return std::ranges::find(kToolkitOptionsWithValue, arg) != kToolkitOptionsWithValue.end();
}

// The toolkit's options in their "--name=value" form, and its one option without a value.
bool IsToolkitOption(std::string_view arg) {
    if (arg == "--g-fatal-warnings") {
        return true;
    }
    const auto equals = arg.find('=');
    return equals != std::string_view::npos && TakesToolkitValue(arg.substr(0, equals));
}

constexpr std::string_view kBoardOption = "--board";
constexpr std::string_view kBoardOptionEquals = "--board=";

}  // namespace

FoundInfoRequest FindInfoRequest(std::span<const std::string> args) {
    bool skipValue = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (std::exchange(skipValue, false)) {
            continue;
        }
        if (arg == "--") {
            break;
        }
        if (arg == kBoardOption) {
            if (k + 1 == args.size() || !ParseBoardNumber(args[k + 1])) {
                return {InfoRequest::BadBoardNumber, k + 1 == args.size() ? arg : args[k + 1]};
            }
            skipValue = true;
        } else if (arg.starts_with(kBoardOptionEquals)) {
            if (!ParseBoardNumber(std::string_view(arg).substr(kBoardOptionEquals.size()))) {
                return {InfoRequest::BadBoardNumber,
                        std::string_view(arg).substr(kBoardOptionEquals.size())};
            }
        } else if (TakesToolkitValue(arg)) {
            skipValue = true;
        } else if (arg == "--help" || arg == "-h") {
            return {InfoRequest::Help, arg};
        } else if (arg == "--version") {
            return {InfoRequest::Version, arg};
        } else if (arg.starts_with("--") && !IsToolkitOption(arg)) {
            return {InfoRequest::UnknownOption, arg};
        }
    }
    return {};
}

namespace {

// The switch word of `arg`, or nothing when `arg` names a file.
std::optional<std::string_view> SwitchWord(std::string_view arg) {
    if (arg.starts_with('-')) {
        return arg.substr(1);
    }
    if (arg.starts_with('/') &&
        std::ranges::find(kSwitchWords, arg.substr(1)) != kSwitchWords.end()) {
        return arg.substr(1);
    }
    return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine result;
    bool print = false;
    bool skipValue = false;
    bool namesOnly = false;

    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (skipValue) {
            skipValue = false;
            continue;
        }
        if (!namesOnly && arg == "--") {
            namesOnly = true;
            continue;
        }
        // FindInfoRequest has refused a bad number before a game starts.
        if (!namesOnly && arg == kBoardOption) {
            if (k + 1 < args.size()) {
                result.board = ParseBoardNumber(args[k + 1]);
            }
            skipValue = true;
            continue;
        }
        if (!namesOnly && arg.starts_with(kBoardOptionEquals)) {
            result.board =
                ParseBoardNumber(std::string_view(arg).substr(kBoardOptionEquals.size()));
            continue;
        }
        if (!namesOnly && TakesToolkitValue(arg)) {
            skipValue = true;
            continue;
        }
        if (const auto word = namesOnly ? std::nullopt : SwitchWord(arg)) {
            if (*word == "Embedding" || *word == "Automation") {
                result.splashAllowed = false;
            } else if (*word == "p" || *word == "pt") {
                print = true;
            }
            // "dde" asks the program to wait, hidden, for the desktop's open request. This
            // desktop hands the file over on the command line and sends no request, so the
            // switch changes nothing: waiting would leave a hidden process nobody can reach.
            continue;
        }
        // An empty argument names nothing; the first real name is the file, and the
        // printer, driver and port after it for "pt", like any further name, are unused.
        if (!arg.empty() && result.fileName.empty()) {
            result.fileName = arg;
        }
    }

    if (print) {
        result.action = StartAction::PrintAndExit;
    } else if (!result.fileName.empty()) {
        result.action = StartAction::OpenFile;
    }
    return result;
}

std::vector<std::string> ProgramArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> args;
    // Each argument ends with a NUL; the first is the program name.
    for (std::size_t start = 0; start < all.size();) {
        auto end = all.find('\0', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        args.emplace_back(all, start, end - start);
        start = end + 1;
    }
    if (!args.empty()) {
        args.erase(args.begin());
    }
    return args;
}

}  // namespace zonero
