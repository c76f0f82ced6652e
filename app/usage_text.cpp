#include "app/usage_text.h"

#include <algorithm>
#include <string_view>

#include "app/command_line.h"
#include "res/game_keys.h"
#include "res/version.h"

namespace zonero {

namespace {

struct Row {
    std::string_view left;
    std::string_view right;
};

constexpr Row kOptions[] = {
    {"-h, --help", "show this help and exit"},
    {"--version", "show the version and exit"},
    {"-Embedding, -Automation", "start without the splash picture"},
    {"-p FILE", "open FILE and end without a window (nothing is printed)"},
    {"-pt FILE PRINTER DRIVER PORT", "the same; the last three are not used"},
    {"-dde", "accepted for the desktop; changes nothing"},
};

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
constexpr std::size_t kLineWidth = 79;  // an 80-column terminal wraps at the 80th

// `text` from column `column` on, broken at blanks so that no line passes kLineWidth.
void AppendWrapped(std::string& line, std::string& text, std::string_view words,
                   std::size_t column) {
    while (!words.empty()) {
        const std::size_t room = kLineWidth > line.size() ? kLineWidth - line.size() : 0;
        std::size_t cut = words.size();
        if (cut > room) {
            const std::size_t blank = words.rfind(' ', room);
            cut = blank == std::string_view::npos || blank == 0 ? words.find(' ') : blank;
            cut = std::min(cut, words.size());
        }
        line += words.substr(0, cut);
        words.remove_prefix(cut);
        while (words.starts_with(' ')) {
            words.remove_prefix(1);
        }
        text += line + '\n';
        line.assign(column, ' ');
    }
}

// Two columns, the second starting after the widest first one, or on a line of its own
// when the first is too wide.
void AppendRows(std::string& text, std::span<const Row> rows) {
    constexpr std::size_t kWidestLeft = 30;
    std::size_t column = 0;
    for (const Row& row : rows) {
        if (row.left.size() <= kWidestLeft) {
            column = std::max(column, row.left.size());
        }
    }
    column += kIndent + kGap;
    for (const Row& row : rows) {
        std::string line(kIndent, ' ');
        line += row.left;
        if (line.size() + kGap > column) {
            text += line + '\n';
            line.assign(column, ' ');
        } else {
            line.append(column - line.size(), ' ');
        }
        AppendWrapped(line, text, row.right, column);
    }
}

}  // namespace

std::string UsageText() {
    std::string text =
        "Usage: zonero [OPTION]... [FILE]\n"
        "A deduction puzzle: find the hidden board of four colours with as few hints as\n"
        "possible.\n"
        "\n"
        "FILE is a Zonero document (*.znr) to open.\n"
        "\n"
        "Options:\n";
    AppendRows(text, kOptions);
    text += "Each of the last four may begin with / instead of -. Other options are ignored.\n";
    text += "\nKeys and mouse buttons:\n";
    std::vector<Row> keys;
    for (const res::GameKey& key : res::GameKeys()) {
        keys.push_back({key.keys, key.action});
    }
    AppendRows(text, keys);
    text += "Swap Mouse Buttons in Game > Settings exchanges the two mouse buttons.\n";
    return text;
}

std::string VersionText() {
    return std::string("zonero ") + res::kVersionString + "\n";
}

std::optional<int> AnswerInfoRequest(std::span<const std::string> args, std::ostream& out) {
    switch (FindInfoRequest(args)) {
        case InfoRequest::None:
            return std::nullopt;
        case InfoRequest::Help:
            out << UsageText();
            break;
        case InfoRequest::Version:
            out << VersionText();
            break;
    }
    out.flush();
    return out ? 0 : 1;
}

}  // namespace zonero
