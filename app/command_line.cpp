#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 5> kSwitchWords = {"Embedding", "Automation", "p", "pt",
                                                          "dde"};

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

    for (const auto& arg : args) {
        if (const auto word = SwitchWord(arg)) {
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
