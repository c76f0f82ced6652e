#include "app/desktop_registration.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <system_error>

#include "app/desktop_data.h"
#include "base/atomic_file.h"
#include "base/home_folder.h"
#include "base/regular_file.h"
#include "base/utf8_text.h"
#include "store/store_files.h"

namespace zonero {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIconsSource = "icons/";
constexpr std::string_view kPlainExecLine = "\nExec=zonero %f\n";

// The desktop entry and the MIME type as data/ holds them; the entry below a data folder.
const std::string kEntryName = std::string(kApplicationId) + ".desktop";
const std::string kMimeName = std::string(kApplicationId) + ".xml";
const fs::path kEntryPath = fs::path("applications") / kEntryName;

// A string value of a desktop entry; the callers have ruled out control characters.
std::string EscapeStringValue(std::string_view value) {
    std::string result;
    for (const char c : value) {
        if (c == '\\') {
            result += "\\\\";
        } else {
            result += c;
        }
    }
    return result;
}

// The program a desktop entry's TryExec line names, its string escapes undone.
std::optional<fs::path> TryExecOf(std::string_view entry) {
    constexpr std::string_view key = "\nTryExec=";
    const auto at = entry.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value =
        entry.substr(at + key.size(), entry.find('\n', at + key.size()) - at - key.size());
    std::string path;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '\\') {
            ++i;
        }
        path += value[i];
    }
    return fs::path(path);
}

// Whether an executable installed under <prefix>/bin has its desktop entry installed
// under <prefix>/share, and that folder is one the desktop reads (by whatever name: the
// entry found, the folder exists, and so the file system tells).
bool InstalledWithSystemEntries(const DesktopPaths& paths, const fs::path& executable) {
    const fs::path share = executable.parent_path().parent_path() / "share";
    std::error_code ec;
    if (!fs::exists(share / kEntryPath, ec)) {
        return false;
    }
    return std::ranges::any_of(paths.dataDirs,
                               [&](const fs::path& dir) { return fs::equivalent(dir, share, ec); });
}

struct ManagedFile {
    fs::path relative;  // below the data home
    std::string_view contents;
};

std::vector<ManagedFile> ManagedFiles(std::string_view desktopEntry) {
    std::vector<ManagedFile> files = {
        {kEntryPath, desktopEntry},
        {fs::path("mime") / "packages" / kMimeName, EmbeddedDesktopFile(kMimeName)},
    };
    for (const auto& file : EmbeddedDesktopFiles()) {
        if (file.path.starts_with(kIconsSource)) {
            files.push_back({fs::path(file.path), file.contents});
        }
    }
    return files;
}

// Larger than any file the registration writes; a larger file is not one of its own.
constexpr std::size_t kMaxManagedFileBytes = 1024 * 1024;

// What the registration wrote, so that it replaces or removes only its own files: for
// each file, by its path below the data home, a stamp of the bytes it wrote. A file whose
// bytes no longer match its stamp was changed by the user and is the user's.
using Stamps = std::map<std::string, std::string>;

// Far more than one line for each file the registration writes.
constexpr std::size_t kMaxStampFileBytes = 64 * 1024;

// 16 hex digits of the bytes' 64-bit FNV-1a hash. It tells the program's own file from one
// the user edited; it is no defence against a forged file.
std::string ContentStamp(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text(16, '0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, hash >>= 4U) {
        *it = kHex[hash & 0xFU];
    }
    return text;
}

// One line per file: the stamp, a blank, the relative path.
Stamps ParseStamps(std::string_view text) {
    Stamps stamps;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.size() > 17 && line[16] == ' ') {
            stamps[std::string(line.substr(17))] = std::string(line.substr(0, 16));
        }
    }
    return stamps;
}

std::string StampsText(const Stamps& stamps) {
    std::string text;
    for (const auto& [relative, stamp] : stamps) {
        // A path with a line break cannot be kept; the registration writes none.
        if (relative.find('\n') == std::string::npos) {
            text += stamp + ' ' + relative + '\n';
        }
    }
    return text;
}

enum class Owner { Nobody, Program, User };

// Whose file is at `target`: nobody's when nothing is there; the program's when it holds
// the bytes the program last wrote there, or is the desktop entry the program writes for
// the program it names (as written before stamps were kept); anyone else's otherwise,
// a link or anything but a regular file included.
Owner OwnerOf(const fs::path& target, const FileBytes& current, const ManagedFile& file,
              const Stamps& stamps) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) {
        return Owner::Nobody;
    }
    if (status.type() != fs::file_type::regular || current.error != 0) {
        return Owner::User;
    }
    if (const auto stamp = stamps.find(file.relative.string());
        stamp != stamps.end() && stamp->second == ContentStamp(current.bytes)) {
        return Owner::Program;
    }
    if (file.relative == kEntryPath) {
        const auto tryExec = TryExecOf(current.bytes);
        const auto entry = tryExec ? UserDesktopEntry(*tryExec) : std::nullopt;
        if (entry && *entry == current.bytes) {
            return Owner::Program;
        }
    }
    return Owner::User;
}

// `arg` as one quoted argument of a desktop entry's Exec key, before the file's string
// escaping. `arg` holds no '%' (see UserDesktopEntry).
std::string QuoteExecArgument(std::string_view arg) {
    std::string quoted = "\"";
    for (const char c : arg) {
        // Inside quotes these take a backslash.
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// Desktop files are for every program of the user's session to read.
bool WriteAtomically(const fs::path& path, std::string_view contents) {
    return MakeFolder(path.parent_path()) &&
           ReplaceFileAtomically(path, contents, 0644, FailureNotice::LeftToCaller) == 0;
}

}  // namespace

DesktopPaths DesktopPaths::FromEnvironment() {
    DesktopPaths paths;
    if (HomeFolder().empty()) {
        return paths;
    }
    paths.dataHome = XdgFolder("XDG_DATA_HOME", ".local/share");
    paths.stateHome = XdgFolder("XDG_STATE_HOME", ".local/state");
    const char* set = std::getenv("XDG_DATA_DIRS");
    const std::string dataDirs = set != nullptr ? set : "";
    for (std::size_t start = 0; start <= dataDirs.size();) {
        const auto end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::string dir = dataDirs.substr(start, end - start);
        if (!dir.empty() && dir.front() == '/') {
            paths.dataDirs.emplace_back(dir);
        }
        start = end + 1;
    }
    if (paths.dataDirs.empty()) {
        paths.dataDirs = {"/usr/local/share", "/usr/share"};
    }

    return paths;
}

fs::path DesktopPaths::StampFile() const {
    return stateHome.empty() ? stateHome : stateHome / "Feldane Software" / "Zonero.desktop-files";
}

void RunTool(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return;
    }
    // The tool runs in the background of a shell that ends at once: waiting for the shell
    // takes no time, and the tool, its parent gone, is reaped by the system whenever it
    // ends. A tool that hangs never delays the game. "$@" hands the arguments over as
    // they are, with no shell parsing.
    std::vector<std::string> shell = {"/bin/sh", "-c", "\"$@\" &", "sh"};
    shell.insert(shell.end(), argv.begin(), argv.end());
    std::vector<char*> args;
    for (auto& arg : shell) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) {
        return;
    }
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (::posix_spawn(&pid, args.front(), &actions, nullptr, args.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    ::posix_spawn_file_actions_destroy(&actions);
}

std::optional<std::string> UserDesktopEntry(const fs::path& executable) {
    const std::string& path = executable.native();
    // A '%' would have to be written "%%", but GLib looks for the program under the
    // unexpanded name, so no entry could start such a path on GNOME.
    if (path.empty() || path.front() != '/' || path.find('%') != std::string::npos ||
        !IsUtf8Text(path) || HasControlCharacter(path)) {
        return std::nullopt;
    }
    std::string entry(EmbeddedDesktopFile(kEntryName));
    const auto at = entry.find(kPlainExecLine);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // TryExec hides the entry once the program is gone, e.g. a build folder removed.
    entry.replace(at, kPlainExecLine.size(),
                  "\nTryExec=" + EscapeStringValue(path) +
                      "\nExec=" + EscapeStringValue(QuoteExecArgument(path)) + " %f\n");
    return entry;
}

std::vector<fs::path> RegisterDesktopFileType(const DesktopPaths& paths, const fs::path& executable,
                                              const ToolRunner& runTool) {
    std::vector<fs::path> changedFiles;
    if (paths.dataHome.empty() || !paths.dataHome.is_absolute()) {
        return changedFiles;
    }
    const bool installed = InstalledWithSystemEntries(paths, executable);
    std::string entry;
    if (!installed) {
        const auto userEntry = UserDesktopEntry(executable);
        if (!userEntry) {
            return changedFiles;
        }
        entry = *userEntry;
    }

    // Only files the program wrote are replaced or removed; whatever the user put in
    // their place stays, whether an edited copy, a link or something else.
    const std::string stampsRead = ReadRegularFile(paths.StampFile(), kMaxStampFileBytes).bytes;
    Stamps stamps = ParseStamps(stampsRead);
    bool mimeChanged = false;
    bool applicationsChanged = false;
    for (const auto& file : ManagedFiles(entry)) {
        const fs::path target = paths.dataHome / file.relative;
        const FileBytes current = ReadRegularFile(target, kMaxManagedFileBytes);
        const Owner owner = OwnerOf(target, current, file, stamps);
        const std::string key = file.relative.string();
        bool changed = false;
        if (owner == Owner::User) {
            stamps.erase(key);
        } else if (installed) {
            std::error_code ec;
            changed = owner == Owner::Program && fs::remove(target, ec);
            stamps.erase(key);
        } else if (owner == Owner::Program && current.bytes == file.contents) {
            stamps[key] = ContentStamp(file.contents);
        } else if (WriteAtomically(target, file.contents)) {
            stamps[key] = ContentStamp(file.contents);
            changed = true;
        }
        if (!changed) {
            continue;
        }
        changedFiles.push_back(target);
        const std::string top = file.relative.begin()->string();
        mimeChanged = mimeChanged || top == "mime";
        applicationsChanged = applicationsChanged || top == "applications";
    }
    const fs::path stampFile = paths.StampFile();
    if (const std::string text = StampsText(stamps);
        text != stampsRead && !stampFile.empty() && MakeFolder(stampFile.parent_path())) {
        ReplaceFileAtomically(stampFile, text, 0600, FailureNotice::LeftToCaller);
    }

    if (mimeChanged) {
        runTool({"update-mime-database", (paths.dataHome / "mime").string()});
    }
    if (applicationsChanged) {
        runTool({"update-desktop-database", (paths.dataHome / "applications").string()});
    }
    return changedFiles;
}

void RegisterDesktopFileType() {
    const fs::path executable = RunningExecutable();
    if (!executable.empty()) {
        RegisterDesktopFileType(DesktopPaths::FromEnvironment(), executable, RunTool);
    }
}

fs::path RunningExecutable() {
    std::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    // A program replaced on disk reads as "<path> (deleted)"; nothing can start that name.
    if (ec || !fs::is_regular_file(path, ec)) {
        return {};
    }
    return path;
}

}  // namespace zonero
