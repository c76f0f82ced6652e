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
class CQuietWx {
public:
    CQuietWx() : m_previous(wxSetAssertHandler(nullptr)) {}
    ~CQuietWx() { wxSetAssertHandler(m_previous); }
    CQuietWx(const CQuietWx&) = delete;
    CQuietWx& operator=(const CQuietWx&) = delete;

private:
    wxLogNull m_noLog;
    wxAssertHandler_t m_previous;
};

// wxFileConfig's stream constructor converts one byte past the data it has read, from
// the buffer it read into; every read here zeroes the rest of that buffer, so the byte
// is always the terminating NUL.
class CBytesInputStream final : public wxInputStream {
public:
    explicit CBytesInputStream(std::string_view bytes) : m_rest(bytes) {}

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

class CStringOutputStream final : public wxOutputStream {
public:
    explicit CStringOutputStream(std::string& out) : m_out(out) {}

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
    wxString strGroup;  // absolute group path, "/" for the top
    wxString strEntry;  // entry name as wxFileConfig holds it
};

struct ParsedText {
    std::unique_ptr<wxFileConfig> config;
    SettingsEntries entries;
    std::map<std::string, wxString, SettingsNameLess> sectionGroups;
    std::map<std::string, std::map<std::string, Location, SettingsNameLess>, SettingsNameLess>
        locations;
};

std::unique_ptr<wxFileConfig> OpenConfig(std::string_view bytes) {
    CBytesInputStream stream(bytes);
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
    CStringOutputStream stream(text);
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
                config.SetPath(where.strGroup);
                config.DeleteEntry(where.strEntry, false);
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
            config.SetPath(where.strGroup);
            if (!config.Write(where.strEntry, FromUtf8(value))) {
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

bool ReadsBackAs(const std::optional<std::string>& text, const SettingsEntries& entries) {
    return text && Parse(*text).entries == entries;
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
    const CQuietWx quiet;
    return Parse(bytes).entries;
}

std::optional<std::string> RewriteSettingsText(std::string_view oldBytes,
                                               const SettingsEntries& entries) {
    if (!CanStore(entries)) {
        return std::nullopt;
    }
    const CQuietWx quiet;
    SettingsEntries wanted = entries;
    std::erase_if(wanted, [](const auto& section) { return section.second.empty(); });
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
