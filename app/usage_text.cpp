#include "app/usage_text.h"

#include <algorithm>
#include <string_view>

#include "app/command_line.h"
#include "res/game_keys.h"
#include "res/translatable.h"
#include "res/version.h"

namespace zonero {

namespace {

struct Row {
    std::string left;
    std::string right;
};

struct OptionText {
    const char* left;
    bool leftTranslated;  // the names of the values are; the switches themselves are not
    const char* right;
};

constexpr OptionText kOptions[] = {
    {"-h, --help", false, N_("show this help and exit")},
    {"--version", false, N_("show the version and exit")},
    {N_("--board NUMBER"), true, N_("start with the board of that number")},
    {"-Embedding, -Automation", false, N_("start without the splash picture")},
    {N_("-p FILE"), true, N_("open FILE and end without a window (nothing is printed)")},
    {N_("-pt FILE PRINTER DRIVER PORT"), true, N_("the same; the last three are not used")},
    {"-dde", false, N_("accepted for the desktop; changes nothing")},
};

// The status GNU programs end with on a command line they cannot use.
constexpr int kUsageStatus = 2;
constexpr const char* kUnknownOption = N_("zonero: unrecognized option '%s'; see 'zonero --help'");
constexpr const char* kBadBoardNumber =
    N_("zonero: '%s' is no board number; a board number is a whole number from 0 to 4294967295");

constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
constexpr std::size_t kLineWidth = 79;  // an 80-column terminal wraps at the 80th

// Terminal columns of UTF-8 text: one a character, as for the Latin scripts.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The byte where column `columns` of `text` begins (its size when shorter).
std::size_t ByteAtColumn(std::string_view text, std::size_t columns) {
    std::size_t byte = 0;
    for (std::size_t seen = 0; byte < text.size(); ++byte) {
        if ((static_cast<unsigned char>(text[byte]) & 0xC0) != 0x80 && seen++ == columns) {
            break;
        }
    }
    return byte;
}

// `text` from column `column` on, broken at blanks so that no line passes kLineWidth.
void AppendWrapped(std::string& line, std::string& text, std::string_view words,
                   std::size_t column) {
    while (!words.empty()) {
        const std::size_t used = Columns(line);
        const std::size_t room = kLineWidth > used ? kLineWidth - used : 0;
        std::size_t cut = words.size();
        if (Columns(words) > room) {
            const std::size_t blank = words.rfind(' ', ByteAtColumn(words, room));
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
        if (Columns(row.left) <= kWidestLeft) {
            column = std::max(column, Columns(row.left));
        }
    }
    column += kIndent + kGap;
    for (const Row& row : rows) {
        std::string line(kIndent, ' ');
        line += row.left;
        if (Columns(line) + kGap > column) {
            text += line + '\n';
            line.assign(column, ' ');
        } else {
            line.append(column - Columns(line), ' ');
        }
        AppendWrapped(line, text, row.right, column);
    }
}

// A paragraph of its own, broken as the rows are.
void AppendParagraph(std::string& text, std::string_view words) {
    std::string line;
    AppendWrapped(line, text, words, 0);
}

}  // namespace

std::string UsageText(const TextTranslation& translate) {
    const auto tr = [&translate](std::string_view english) {
        return translate ? translate(english) : std::string(english);
    };
    std::string text;
    AppendParagraph(text, tr(N_("Usage: zonero [OPTION]... [FILE]")));
    AppendParagraph(text, tr(N_("A deduction puzzle: find the hidden board of four colours with "
                                "as few hints as possible.")));
    text += '\n';
    AppendParagraph(text, tr(N_("FILE is a Zonero document (*.znr) to open.")));
    text += '\n';
    AppendParagraph(text, tr(N_("Options:")));
    std::vector<Row> options;
    for (const OptionText& option : kOptions) {
        options.push_back(
            {option.leftTranslated ? tr(option.left) : option.left, tr(option.right)});
    }
    AppendRows(text, options);
    AppendParagraph(text, tr(N_("Each of the last four may begin with / instead of -. Other "
                                "options of one - are ignored.")));
    text += '\n';
    AppendParagraph(text, tr(N_("Keys and mouse buttons:")));
    std::vector<Row> keys;
    // The list's texts are in the catalogue too (po/ collects them from the list).
    for (const res::GameKey& key : res::GameKeys()) {
        keys.push_back({tr(key.keys), tr(key.action)});
    }
    AppendRows(text, keys);
    AppendParagraph(text, tr(N_("Swap Mouse Buttons in Game > Settings exchanges the two mouse "
                                "buttons.")));
    return text;
}

std::optional<int> AnswerInfoRequest(std::span<const std::string> args, std::ostream& out,
                                     std::ostream& err, const TextTranslation& translate) {
    const FoundInfoRequest found = FindInfoRequest(args);
    switch (found.request) {
        case InfoRequest::None:
            return std::nullopt;
        case InfoRequest::Help:
            out << UsageText(translate);
            break;
        case InfoRequest::Version:
            out << "zonero " << res::kVersionString << '\n';  // the same in every language
            break;
        case InfoRequest::UnknownOption:
        case InfoRequest::BadBoardNumber: {
            const char* text =
                found.request == InfoRequest::UnknownOption ? kUnknownOption : kBadBoardNumber;
            std::string line = translate ? translate(text) : text;
            line.replace(line.find("%s"), 2, found.argument);
            err << line << '\n';
            err.flush();
            return kUsageStatus;
        }
    }
    out.flush();
    return out ? 0 : 1;
}

}  // namespace zonero
