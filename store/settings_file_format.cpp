#include "store/settings_file_format.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/regular_file.h"
#include "base/utf8_text.h"
#include "store/settings_name_codec.h"

namespace zonero {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimFront(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view TrimBack(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A name without its backslash escapes: "\x" stands for "x".
std::string UnescapeName(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) {
        return std::string(text);
    }
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && ++i == text.size()) {
            break;
        }
        name += text[i];
    }
    return name;
}

bool EndsInLoneBackslash(std::string_view text) {
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        i += text[i] == '\\' ? 2U : 1U;
    }
    return i + 1 == text.size() && text[i] == '\\';
}

// wxFileConfig's escapes in values: the character after the backslash, and what it
// stands for.
constexpr std::array<std::pair<char, char>, 5> kEscapes = {
    {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'\\', '\\'}, {'"', '"'}}};

// The inverse of UnescapeValue, as wxFileConfig writes values: quoted when a leading
// blank or quote would otherwise be lost.
std::string EscapeValue(std::string_view value) {
    const bool quoted = !value.empty() && (IsBlank(value.front()) || value.front() == '"');
    std::string text(quoted ? "\"" : "");
    for (const char c : value) {
        const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                         [&](const auto& e) { return e.second == c; });
        if (escape != kEscapes.end() && (c != '"' || quoted)) {
            text += '\\';
            text += escape->first;
        } else {
            text += c;
        }
    }
    return quoted ? text + '"' : text;
}

// True when `path` is its own section: nothing to decode and no part to drop or go up.
bool IsPlainPath(std::string_view path) {
    if (path.find_first_of("\\%") != std::string_view::npos) {
        return false;
    }
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        begin = end + 1;
    }
    return true;
}

}  // namespace

// As wxFileConfig reads a value: a leading quote pairs with the last one, and any escaped
// character that is no escape is dropped.
std::string UnescapeValue(std::string_view text) {
    const bool quoted = text.starts_with('"');
    if (!quoted && text.find('\\') == std::string_view::npos) {
        return std::string(text);
    }
    std::string value;
    for (std::size_t i = quoted ? 1 : 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            if (text[i] != '"' || !quoted) {
                value += text[i];
            }
            continue;
        }
        if (++i == text.size()) {
            break;
        }
        const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                         [&](const auto& e) { return e.first == text[i]; });
        if (escape != kEscapes.end()) {
            value += escape->second;
        }
        // The whole character goes, not just its first byte.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0U) == 0x80U) {
            ++i;
        }
    }
    return value;
}

std::optional<std::string> DecodedSection(std::string_view header) {
    if (IsPlainPath(header)) {
        return std::nullopt;
    }
    const std::string path = UnescapeName(header);
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view part(path.data() + begin, end - begin);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        begin = end + 1;
    }
    std::string section;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        section += i == 0 ? "" : "/";
        section += DecodeSettingsName(parts[i]);
    }
    return section;
}

std::size_t HeaderClose(std::string_view text, std::size_t open) {
    const auto endsLine = [&](std::size_t i) { return text[i] == '\n' || text[i] == '\r'; };
    std::size_t close = open + 1;
    for (; close < text.size() && text[close] != ']' && !endsLine(close); ++close) {
        close += text[close] == '\\' && close + 1 < text.size() && !endsLine(close + 1) ? 1U : 0U;
    }
    return close < text.size() && text[close] == ']' ? close : std::string_view::npos;
}

SettingsLine ReadSettingsLine(std::string_view line) {
    line = TrimFront(line);
    if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[') {
        const bool header =
            !line.empty() && line.front() == '[' && HeaderClose(line, 0) != std::string_view::npos;
        return {header ? SettingsLine::Kind::kHeader : SettingsLine::Kind::kOther, {}, {}, {}};
    }
    std::size_t equals = 0;
    for (; equals < line.size() && line[equals] != '='; ++equals) {
        if (line[equals] == '\\' && equals + 1 < line.size()) {
            ++equals;
        }
    }
    if (equals >= line.size()) {
        return {};
    }
    std::string_view key = TrimBack(line.substr(0, equals));
    // A backslash left alone at the end by the trimming escapes nothing; rewritten in
    // front of a '=' it would escape that.
    if (EndsInLoneBackslash(key)) {
        key.remove_suffix(1);
    }
    std::string name = UnescapeName(key);
    // A leading '!' marks a name wxFileConfig keeps from being changed; the name is
    // the rest. A name with '/' would address another group: no entry of this one.
    if (name.starts_with('!')) {
        name.erase(0, 1);
    }
    if (name.find('/') != std::string::npos) {
        name.clear();
    }
    return {SettingsLine::Kind::kEntry, DecodeSettingsName(name), key,
            TrimFront(line.substr(equals + 1))};
}

bool CanStore(const SettingsEntries& entries) {
    return std::all_of(entries.Changes().begin(), entries.Changes().end(), [](const auto& change) {
        return !change.name.empty() && IsUtf8Text(change.value);
    });
}

SettingsLines::SettingsLines(std::string_view text)
    : m_text(text), m_newline(text.find('\n')), m_return(text.find('\r')) {}

bool SettingsLines::Next(std::string_view& line) {
    if (m_at >= m_text.size()) {
        return false;
    }
    m_newline = m_newline < m_at ? m_text.find('\n', m_at) : m_newline;
    m_return = m_return < m_at ? m_text.find('\r', m_at) : m_return;
    const std::size_t end = std::min({m_newline, m_return, m_text.size()});
    line = m_text.substr(m_at, end - m_at);
    m_at = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return true;
}

std::string RewriteSettingsText(const SettingsEntries& entries) {
    const SettingsReading& old = entries.Reading();
    // New entries are written in the order of their sections and names.
    std::vector<const SettingsEntries::Change*> changes;
    for (const auto& change : entries.Changes()) {
        changes.push_back(&change);
    }
    std::stable_sort(changes.begin(), changes.end(), [](const auto* a, const auto* b) {
        const SettingsNameLess less;
        return less(a->section, b->section) ||
               (!less(b->section, a->section) && less(a->name, b->name));
    });
    // Offset of a line -> its entry's new value.
    std::vector<std::pair<std::size_t, const std::string*>> edits;
    // Offset of a line -> a new entry that goes before it.
    std::vector<std::pair<std::size_t, std::string>> inserts;
    std::string appended;
    const std::string* lastAppended = nullptr;
    // The changed entries of one section, whose lines are looked for once for all of them.
    std::vector<std::pair<std::uint32_t, const std::string*>> changed;
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const auto* change = changes[c];
        const SettingsReading::Section& section = old.SectionNamed(change->section);
        const auto entry = section.Find(change->name);
        if (entry && UnescapeValue(section.entries[*entry].value) != change->value) {
            changed.emplace_back(*entry, &change->value);
        }
        if (!changed.empty() && (c + 1 == changes.size() ||
                                 !SameSettingsName(changes[c + 1]->section, change->section))) {
            old.Gather(change->section, [&](std::size_t line, std::uint32_t e) {
                for (const auto& [changedEntry, value] : changed) {
                    if (changedEntry == e) {
                        edits.emplace_back(line, value);
                    }
                }
            });
            changed.clear();
        }
        if (entry) {
            continue;
        }
        std::string added = EncodeSettingsName(change->name) + '=' + EscapeValue(change->value);
        if (section.end) {
            inserts.emplace_back(*section.end, std::move(added) + '\n');
            continue;
        }
        if (lastAppended == nullptr || !SameSettingsName(*lastAppended, change->section)) {
            lastAppended = &change->section;
            // Piece by piece: GCC 12 at -O3 misreads `'[' + string` as an overlapping copy.
            appended += '[';
            appended += EncodeSettingsName(change->section);
            appended += "]\n";
        }
        appended += added;
        appended += '\n';
    }
    std::sort(edits.begin(), edits.end());
    std::stable_sort(inserts.begin(), inserts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string_view text = old.Text();
    // The mark the reading dropped goes; one more would start the first name.
    std::string out(text.starts_with(kUtf8Bom) ? kUtf8Bom : "");
    ReserveFileBuffer(out, text.size() + appended.size() + 64);
    auto edit = edits.begin();
    auto insert = inserts.begin();
    const auto insertBefore = [&](std::size_t at) {
        for (; insert != inserts.end() && insert->first <= at; ++insert) {
            out += insert->second;
        }
    };
    SettingsLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        const auto at = static_cast<std::size_t>(line.data() - text.data());
        insertBefore(at);
        if (edit != edits.end() && edit->first == at) {
            out += ReadSettingsLine(line).key;
            out += '=';
            out += EscapeValue(*edit->second);
            ++edit;
        } else {
            out += line;
        }
        out += '\n';
    }
    insertBefore(text.size());
    out += appended;
    return out;
}

}  // namespace zonero
