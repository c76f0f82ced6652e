#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zonero {

// What the desktop registration wrote, so that it replaces or removes only its own files:
// for each file, by its path below the data home, a stamp of the bytes it wrote. A file
// whose bytes no longer match its stamp was changed by the user and is the user's.

class DesktopStamps {
public:
    // The stamps kept in `file`; none when it is missing or unreadable.
    static DesktopStamps Load(const std::filesystem::path& file);

    bool Matches(const std::filesystem::path& relative, std::string_view bytes) const;
    void Record(const std::filesystem::path& relative, std::string_view bytes);
    void Forget(const std::filesystem::path& relative);

    // Writes the stamps to `file` when they changed since Load.
    void SaveIfChanged(const std::filesystem::path& file) const;

private:
    std::map<std::string, std::string> m_stamps;  // relative path -> stamp
    bool m_changed = false;
};

}  // namespace zonero
