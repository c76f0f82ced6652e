#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonero {

// Zonero's place on the freedesktop.org desktop: per user, a desktop entry that opens
// Zonero files with the running program, the MIME type application/x-zonero for *.znr in
// any letter case, and the icons. No entry for creating a new Zonero document may exist:
// nothing is ever put into the desktop's templates folder, so nothing there is the
// program's to remove, and a *.znr found there is the user's own.

inline constexpr std::string_view kApplicationId = "net.feldane.Zonero";

struct DesktopPaths {
    std::filesystem::path dataHome;               // $XDG_DATA_HOME or ~/.local/share
    std::vector<std::filesystem::path> dataDirs;  // $XDG_DATA_DIRS or /usr/local/share:/usr/share
    std::filesystem::path stateHome;              // $XDG_STATE_HOME or ~/.local/state

    // From HOME and the XDG variables.
    static DesktopPaths FromEnvironment();

    // Where the registration keeps the stamps of what it wrote; empty: nowhere.
    std::filesystem::path StampFile() const;
};

// Starts a program given as an argument vector (no shell parsing) and returns without
// waiting for it; its result is ignored.
using ToolRunner = std::function<void(const std::vector<std::string>& argv)>;
void RunTool(const std::vector<std::string>& argv);

// Brings the per-user files up to date for `executable` and runs update-mime-database or
// update-desktop-database only for a folder whose files changed; when every file is
// current it writes nothing and runs nothing. Returns the files it wrote or removed. When
// `executable` is installed with system-wide entries, it removes its own per-user files instead so
// that those apply. A file is written only where none is or where the program's own is (the
// bytes it last wrote there, by the stamp it keeps of them); a user's file, edited or put there by
// hand, is never replaced nor removed. Does nothing when `executable` cannot be named in a desktop
// entry. Failures are ignored.
std::vector<std::filesystem::path> RegisterDesktopFileType(const DesktopPaths& paths,
                                                           const std::filesystem::path& executable,
                                                           const ToolRunner& runTool);
// For this process: the environment's folders and the running program.
void RegisterDesktopFileType();

// The desktop entry for `executable`, or nothing when its path is relative, holds a control
// character or '%', or is not UTF-8, and so cannot be written into a desktop entry.
std::optional<std::string> UserDesktopEntry(const std::filesystem::path& executable);

// The running program's path, or empty when it cannot be found (e.g. replaced on disk).
std::filesystem::path RunningExecutable();

}  // namespace zonero
