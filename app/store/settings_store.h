#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The program's persistent memory: sections of named integer and string entries, with
// a default on every read. Backed by one text file in wxFileConfig format. Every call
// opens the file anew (no cache); every write is a locked read-modify-write that
// replaces the file atomically, so concurrent copies of the program lose nothing.
class CSettingsStore {
public:
    // Section -> entry -> raw text, as one transaction sees the file.
    using Entries = std::map<std::string, std::map<std::string, std::string>>;

    explicit CSettingsStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/Feldane Software/Zonero.conf, ~/.config when the variable is
    // unset, empty or relative.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return m_path; }

    int GetProfileInt(std::string_view section, std::string_view entry, int nDefault) const;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int nValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view strDefault) const;
    bool WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view strValue) const;

    // Runs `change` on the whole content under the store's lock and writes the result
    // back as one atomic replacement. Returns false when the write failed.
    bool Transact(const std::function<void(Entries&)>& change) const;

    // Reads the whole content once (a consistent snapshot, taken under the lock).
    Entries Snapshot() const;

private:
    std::filesystem::path m_path;
};

// The store every part of the program uses. The application roots it at start-up;
// tests point it at a file of their own.
void RootSettingsStore(std::filesystem::path file);
const CSettingsStore& Profile();
