#include "store/settings_file_format.h"

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "base/utf8_text.h"
#include "store/settings_name_codec.h"

namespace zonero::store {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// wxFileConfig reports what it skips through wxLog and trips debug assertions on some
// malformed lines (an entry whose name is empty). A GUI program would show either as a
// message box; the store handles bad input itself, so both stay silent here.
class QuietWx {
public:
    QuietWx() : m_previous(wxSetAssertHandler(nullptr)) {}
    ~QuietWx() { wxSetAssertHandler(m_previous); }
    QuietWx(const QuietWx&) = delete;
    QuietWx& operator=(const QuietWx&) = delete;

private:
    wxLogNull m_noLog;
    wxAssertHandler_t m_previous;
};

// wxFileConfig's stream constructor converts one byte past the data it has read, from
// the buffer it read into; every read here zeroes the rest of that buffer, so the byte
// is always the terminating NUL.
class BytesInputStream final : public wxInputStream {
public:
    explicit BytesInputStream(std::string_view bytes) : m_rest(bytes) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        const size_t count = std::min(size, m_rest.size());
        if (count > 0) {
            std::memcpy(buffer, m_rest.data(), count);
        }
        std::memset(static_cast<char*>(buffer) + count, 0, size - count);
        m_rest.remove_prefix(count);
        if (count == 0) {
            m_lasterror = wxSTREAM_EOF;
        }
        return count;
    }

private:
    std::string_view m_rest;
};

class StringOutputStream final : public wxOutputStream {
public:
    explicit StringOutputStream(std::string& out) : m_out(out) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        m_out.append(static_cast<const char*>(buffer), size);
        return size;
    }

private:
    std::string& m_out;
};

std::string ToUtf8(const wxString& text) {
    const wxScopedCharBuffer bytes = text.utf8_str();
    return {bytes.data(), bytes.length()};
}

wxString FromUtf8(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

// Where an entry that was read lives in the parsed wxFileConfig.
struct Location {
    wxString group;  // absolute group path, "/" for the top
    wxString entry;  // entry name as wxFileConfig holds it
};

struct ParsedText {
    std::unique_ptr<wxFileConfig> config;
    SettingsEntries entries;
    std::map<std::string, wxString, SettingsNameLess> sectionGroups;
    std::map<std::string, std::map<std::string, Location, SettingsNameLess>, SettingsNameLess>
        locations;
};

std::unique_ptr<wxFileConfig> OpenConfig(std::string_view bytes) {
    BytesInputStream stream(bytes);
    auto config = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
    config->SetExpandEnvVars(false);
    config->SetRecordDefaults(false);
    return config;
}

void CollectGroup(ParsedText& parsed, const wxString& groupPath, const std::string& section) {
    wxFileConfig& config = *parsed.config;
    config.SetPath(groupPath);
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more;
         more = config.GetNextEntry(name, index)) {
        // A '/' would make Read look in another group, so such a hand-written name is
        // left alone in the file; so is the empty name of a line like "=x".
        if (name.empty() || name.Find('/') != wxNOT_FOUND) {
            continue;
        }
        wxString value;
        if (!config.Read(name, &value)) {
            continue;
        }
        const std::string entry = DecodeSettingsName(ToUtf8(name));
        auto& sectionEntries = parsed.entries[section];
        if (!sectionEntries.contains(entry)) {
            sectionEntries.emplace(entry, ToUtf8(value));
            parsed.locations[section].emplace(entry, Location{groupPath, name});
            parsed.sectionGroups.emplace(section, groupPath);
        }
    }
    std::vector<wxString> subgroups;
    for (bool more = config.GetFirstGroup(name, index); more;
         more = config.GetNextGroup(name, index)) {
        subgroups.push_back(name);
    }
    for (const wxString& subgroup : subgroups) {
        const std::string part = DecodeSettingsName(ToUtf8(subgroup));
        const wxString path = groupPath == "/" ? "/" + subgroup : groupPath + "/" + subgroup;
        CollectGroup(parsed, path, section.empty() ? part : section + "/" + part);
        config.SetPath(groupPath);
    }
}

ParsedText Parse(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    const std::string text = RepairUtf8(bytes);
    ParsedText parsed{OpenConfig(text), {}, {}, {}};
    CollectGroup(parsed, "/", "");
    // Sections exist only through their entries.
    std::erase_if(parsed.entries, [](const auto& section) { return section.second.empty(); });
    return parsed;
}

wxString GroupFor(const ParsedText& parsed, const std::string& section) {
    const auto known = parsed.sectionGroups.find(section);
    if (known != parsed.sectionGroups.end()) {
        return known->second;
    }
    return section.empty() ? wxString("/") : "/" + FromUtf8(EncodeSettingsName(section));
}

std::optional<std::string> Save(wxFileConfig& config) {
    std::string text;
    StringOutputStream stream(text);
    if (!config.Save(stream, wxConvUTF8)) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> EditInPlace(ParsedText& parsed, const SettingsEntries& entries) {
    wxFileConfig& config = *parsed.config;
    for (const auto& [section, oldEntries] : parsed.entries) {
        const auto kept = entries.find(section);
        for (const auto& [entry, value] : oldEntries) {
            if (kept == entries.end() || !kept->second.contains(entry)) {
                const Location& where = parsed.locations.at(section).at(entry);
                config.SetPath(where.group);
                config.DeleteEntry(where.entry, false);
            }
        }
    }
    for (const auto& [section, newEntries] : entries) {
        const auto oldSection = parsed.entries.find(section);
        for (const auto& [entry, value] : newEntries) {
            if (oldSection != parsed.entries.end()) {
                const auto old = oldSection->second.find(entry);
                if (old != oldSection->second.end() && old->second == value) {
                    continue;
                }
            }
            Location where{GroupFor(parsed, section), FromUtf8(EncodeSettingsName(entry))};
            const auto sectionLocations = parsed.locations.find(section);
            if (sectionLocations != parsed.locations.end()) {
                const auto known = sectionLocations->second.find(entry);
                if (known != sectionLocations->second.end()) {
                    where = known->second;
                }
            }
            config.SetPath(where.group);
            if (!config.Write(where.entry, FromUtf8(value))) {
                return std::nullopt;
            }
        }
    }
    return Save(config);
}

std::optional<std::string> WriteFresh(const SettingsEntries& entries) {
    const auto config = OpenConfig({});
    for (const auto& [section, sectionEntries] : entries) {
        config->SetPath(section.empty() ? wxString("/")
                                        : "/" + FromUtf8(EncodeSettingsName(section)));
        for (const auto& [entry, value] : sectionEntries) {
            if (!config->Write(FromUtf8(EncodeSettingsName(entry)), FromUtf8(value))) {
                return std::nullopt;
            }
        }
    }
    return Save(*config);
}

// wxFileConfig spends microseconds on every entry, which makes a file of megabytes take
// seconds. Files as the program writes them hold only blank and comment lines, plain
// "[Section]" lines and plain "Entry=Value" lines, whose meaning is plain too; they are
// read here in one pass. Anything else (escapes, quotes, blanks around names or values,
// nested or non-ASCII names, carriage returns, control characters, a name twice) is left to
// wxFileConfig, whose reading is the rule: nullopt then.
bool IsPlainNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("_-.@*()%").find(c) != std::string_view::npos;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.front() != '!' &&
           std::all_of(name.begin(), name.end(), IsPlainNameByte);
}

bool IsPlainValue(std::string_view value) {
    return (value.empty() || (value.front() != ' ' && value.back() != ' ')) &&
           std::none_of(value.begin(), value.end(), [](char c) {
               return c == '\\' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

std::optional<SettingsEntries> ParsePlainText(std::string_view text) {
    if (text.find('\r') != std::string_view::npos) {
        return std::nullopt;
    }
    SettingsEntries entries;
    SettingsSection* section = nullptr;
    std::string sectionName;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']' ||
                !IsPlainName(line.substr(1, line.size() - 2))) {
                return std::nullopt;
            }
            sectionName = DecodeSettingsName(line.substr(1, line.size() - 2));
            section = nullptr;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || !IsPlainName(line.substr(0, equals)) ||
            !IsPlainValue(line.substr(equals + 1))) {
            return std::nullopt;
        }
        if (section == nullptr) {
            section = &entries[sectionName];
        }
        if (!section->emplace(DecodeSettingsName(line.substr(0, equals)), line.substr(equals + 1))
                 .second) {
            return std::nullopt;
        }
    }
    std::erase_if(entries, [](const auto& s) { return s.second.empty(); });
    return entries;
}

SettingsEntries ParseQuickly(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    if (auto plain = ParsePlainText(RepairUtf8(bytes))) {
        return std::move(*plain);
    }
    const QuietWx quiet;
    return Parse(bytes).entries;
}

// The new text for a plain file, edited line by line as wxFileConfig would: an entry that
// stays keeps its line and spelling with its new value, a removed one loses its line, a
// new one goes after the last entry of its section's first block, a new section at the
// end; comments and blank lines stay. nullopt when the old text or a new value is not
// plain, or an entry outside every section is new: wxFileConfig edits those.
std::optional<std::string> RewritePlainText(std::string_view oldText,
                                            const SettingsEntries& entries) {
    if (oldText.starts_with(kUtf8Bom) || !IsUtf8Text(oldText)) {
        return std::nullopt;
    }
    const auto oldEntries = ParsePlainText(oldText);
    if (!oldEntries) {
        return std::nullopt;
    }
    for (const auto& [section, sectionEntries] : entries) {
        for (const auto& [entry, value] : sectionEntries) {
            if (!IsPlainValue(value)) {
                return std::nullopt;
            }
        }
    }
    std::vector<std::string> lines;
    // Section -> where its new entries go: after its first block's last entry.
    std::map<std::string, std::size_t, SettingsNameLess> insertAt;
    std::string section;
    bool inFirstBlock = true;
    insertAt.emplace(section, 0);
    while (!oldText.empty()) {
        const std::size_t end = std::min(oldText.find('\n'), oldText.size());
        const std::string_view line = oldText.substr(0, end);
        oldText.remove_prefix(std::min(end + 1, oldText.size()));
        if (!line.empty() && line.front() == '[') {
            section = DecodeSettingsName(line.substr(1, line.size() - 2));
            inFirstBlock = insertAt.emplace(section, lines.size() + 1).second;
            lines.emplace_back(line);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == ';' || line.front() == '#' ||
            equals == std::string_view::npos) {
            lines.emplace_back(line);
            continue;
        }
        const std::string entry = DecodeSettingsName(line.substr(0, equals));
        if (const auto kept = entries.find(section); kept != entries.end()) {
            if (const auto value = kept->second.find(entry); value != kept->second.end()) {
                lines.push_back(std::string(line.substr(0, equals + 1)) + value->second);
            }
        }
        if (inFirstBlock) {
            insertAt[section] = lines.size();
        }
    }
    std::vector<std::pair<std::size_t, std::string>> inserts;
    std::string appended;
    for (const auto& [name, sectionEntries] : entries) {
        const auto oldSection = oldEntries->find(name);
        std::string added;
        for (const auto& [entry, value] : sectionEntries) {
            if (oldSection == oldEntries->end() || !oldSection->second.contains(entry)) {
                added += EncodeSettingsName(entry);
                added += '=';
                added += value;
                added += '\n';
            }
        }
        if (added.empty()) {
            continue;
        }
        const auto at = insertAt.find(name);
        if (name.empty() && (at == insertAt.end() || at->second == 0)) {
            return std::nullopt;
        }
        if (at == insertAt.end()) {
            // Piece by piece: GCC 12 at -O3 misreads `"[" + string` as an overlapping copy.
            appended += '[';
            appended += EncodeSettingsName(name);
            appended += "]\n";
            appended += added;
        } else {
            inserts.emplace_back(at->second, std::move(added));
        }
    }
    std::sort(inserts.begin(), inserts.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        for (; next < inserts.size() && inserts[next].first == i; ++next) {
            text += inserts[next].second;
        }
        if (i < lines.size()) {
            text += lines[i];
            text += '\n';
        }
    }
    return text + appended;
}

bool ReadsBackAs(const std::optional<std::string>& text, const SettingsEntries& entries) {
    return text && ParseQuickly(*text) == entries;
}

}  // namespace

bool CanStore(const SettingsEntries& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const auto& section) {
        return std::all_of(section.second.begin(), section.second.end(), [](const auto& entry) {
            return !entry.first.empty() && IsUtf8Text(entry.second);
        });
    });
}

SettingsEntries ParseSettingsText(std::string_view bytes) {
    return ParseQuickly(bytes);
}

SettingsEntries ParseSettingsTextThroughWx(std::string_view bytes) {
    const QuietWx quiet;
    return Parse(bytes).entries;
}

std::optional<std::string> RewriteSettingsText(std::string_view oldBytes,
                                               const SettingsEntries& entries) {
    if (!CanStore(entries)) {
        return std::nullopt;
    }
    const QuietWx quiet;
    SettingsEntries wanted = entries;
    std::erase_if(wanted, [](const auto& section) { return section.second.empty(); });
    if (auto plain = RewritePlainText(oldBytes, wanted); ReadsBackAs(plain, wanted)) {
        return plain;
    }
    ParsedText parsed = Parse(oldBytes);
    if (auto edited = EditInPlace(parsed, wanted); ReadsBackAs(edited, wanted)) {
        return edited;
    }
    if (auto fresh = WriteFresh(wanted); ReadsBackAs(fresh, wanted)) {
        return fresh;
    }
    return std::nullopt;
}

}  // namespace zonero::store
