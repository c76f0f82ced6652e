#include "store/settings_file_format.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/utf8_text.h"
#include "store/settings_name_codec.h"

namespace zonero::store {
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

// The text of the file as it is read: without a byte order mark, bad bytes repaired.
std::string ReadableText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    return RepairUtf8(bytes);
}

// The lines of a text, ended by "\n", "\r\n" or a lone "\r". The next of each ending is
// looked for once, so a text of lone "\r" is not searched again for "\n" at every line.
class Lines {
public:
    explicit Lines(std::string_view text)
        : m_text(text), m_newline(text.find('\n')), m_return(text.find('\r')) {}

    bool Next(std::string_view& line) {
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

private:
    std::string_view m_text;
    std::size_t m_newline;
    std::size_t m_return;
    std::size_t m_at = 0;
};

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

namespace {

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

// The section a "[...]" header opens: its group path with "." and empty parts dropped
// and ".." going up, each part decoded, joined by '/'.
std::string SectionOfHeader(std::string_view header) {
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

// What one line says.
struct Line {
    enum class Kind { kOther, kHeader, kEntry } kind = Kind::kOther;
    std::string section;    // a header's section
    std::string name;       // an entry's decoded name; empty when it names no entry
    std::string_view key;   // an entry's name as written
    std::string_view text;  // an entry's value as written
};

Line ReadLine(std::string_view line) {
    line = TrimFront(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') {
        return {};
    }
    if (line.front() == '[') {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
            } else if (line[i] == ']') {
                return {Line::Kind::kHeader, SectionOfHeader(line.substr(1, i - 1)), {}, {}, {}};
            }
        }
        return {};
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
    return {
        Line::Kind::kEntry, {}, DecodeSettingsName(name), key, TrimFront(line.substr(equals + 1))};
}

}  // namespace

bool CanStore(const SettingsEntries& entries) {
    return std::all_of(entries.Changes().begin(), entries.Changes().end(), [](const auto& change) {
        return !change.name.empty() && IsUtf8Text(change.value);
    });
}

// One pass over the text; no step looks back, so the work grows with the text alone.
SettingsEntries ParseSettingsText(std::string_view bytes) {
    SettingsIndex index;
    index.text = ReadableText(bytes);
    std::uint32_t section = index.AddSection("");
    bool headerSeen = false;
    Lines lines(index.text);
    std::string_view line;
    for (std::uint32_t at = 0; lines.Next(line); ++at) {
        const Line read = ReadLine(line);
        if (read.kind == Line::Kind::kOther) {
            // New entries at the top go after the comments that open the file.
            if (!headerSeen) {
                index.sections[section].lastLine = at;
            }
            continue;
        }
        if (read.kind == Line::Kind::kHeader) {
            headerSeen = true;
            section = index.AddSection(read.section);
        }
        index.sections[section].lastLine = at;
        if (!read.name.empty()) {
            const auto valueAt = static_cast<std::uint32_t>(read.text.data() - index.text.data());
            index.AddEntry(section, read.name,
                           {valueAt, static_cast<std::uint32_t>(read.text.size())}, at);
        }
    }
    return SettingsEntries(std::move(index));
}

std::optional<std::string> RewriteSettingsText(const SettingsEntries& entries) {
    if (!CanStore(entries)) {
        return std::nullopt;
    }
    const SettingsIndex& old = entries.Reading();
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
    // Entry -> its new value, for entries that were there.
    std::vector<std::pair<std::uint32_t, const std::string*>> changed;
    // After line -> a new entry that goes there.
    std::vector<std::pair<std::int64_t, std::string>> inserts;
    std::string appended;
    const std::string* lastAppended = nullptr;
    for (const auto* change : changes) {
        const auto section = old.FindSection(change->section);
        const auto entry = section ? old.FindEntry(*section, change->name) : std::nullopt;
        if (entry) {
            if (UnescapeValue(old.Text(old.entries[*entry].value)) != change->value) {
                changed.emplace_back(*entry, &change->value);
            }
            continue;
        }
        std::string added = EncodeSettingsName(change->name) + '=' + EscapeValue(change->value);
        if (section) {
            inserts.emplace_back(old.sections[*section].lastLine, std::move(added) + '\n');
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
    std::sort(changed.begin(), changed.end());
    std::stable_sort(inserts.begin(), inserts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string out;
    out.reserve(old.text.size() + appended.size() + 64);
    auto occurrence = old.occurrences.begin();
    auto insert = inserts.begin();
    const auto insertAfter = [&](std::int64_t line) {
        for (; insert != inserts.end() && insert->first == line; ++insert) {
            out += insert->second;
        }
    };
    insertAfter(-1);
    Lines lines(old.text);
    std::string_view line;
    for (std::uint32_t at = 0; lines.Next(line); ++at) {
        const std::string* value = nullptr;
        if (occurrence != old.occurrences.end() && occurrence->line == at) {
            const auto found = std::lower_bound(
                changed.begin(), changed.end(), occurrence->entry,
                [](const auto& c, std::uint32_t entry) { return c.first < entry; });
            value = found != changed.end() && found->first == occurrence->entry ? found->second
                                                                                : nullptr;
            ++occurrence;
        }
        if (value != nullptr) {
            out += ReadLine(line).key;
            out += '=';
            out += EscapeValue(*value);
        } else {
            out += line;
        }
        out += '\n';
        insertAfter(at);
    }
    return out + appended;
}

}  // namespace zonero::store
