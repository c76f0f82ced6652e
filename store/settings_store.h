#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "store/settings_entries.h"

namespace zonero {

// The program's persistent memory: sections of named integer and string entries, with
// a default on every read. Backed by one text file in wxFileConfig format. Reads see the
// file as it is now: it is parsed again only when it is another file or was changed
// since the last parse (its inode, size or times differ). Every write is a locked
// read-modify-write that replaces the file atomically, so concurrent copies of the
// program lose nothing and a write cut off at any moment leaves the old file or the new
// one. A settings file that is a link is followed and its target replaced in its own
// folder, so a dotfiles manager's link stays a link.
//
// What is the user's is left as it is: a file made read-only is never written, and
// anything at the path that is no readable regular file of at most 16 MB (a FIFO, a
// device, a huge file) reads as no settings and is never replaced; nor does a write
// make the file larger than that, which would lose every setting at the next start. A
// lock held by another process is waited for a bounded time only; then the write is
// given up. Each of these is said once on stderr, as the program has no other place to
// say it.
//
// Names may hold any bytes but must not be empty, and match without regard to ASCII
// case. Values are UTF-8 text without NUL; a write of anything else fails and leaves the
// file as it was. A value that is missing, unreadable or (for an integer) not a decimal
// 32-bit number reads as the caller's default. Writes report success; the program's
// callers ignore it, as a failed write must never stop the game.
class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    // How long a write waits for another process's lock before it gives up; after one
    // such give-up the next write waits only briefly, so that an exit that stores
    // several values cannot freeze for long.
    static constexpr std::chrono::milliseconds kLockWait{3000};
    static constexpr std::chrono::milliseconds kLockWaitAfterGiveUp{250};

    // $XDG_CONFIG_HOME/Feldane Software/Zonero.conf, ~/.config when the variable is
    // unset, empty or relative.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return m_path; }

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue) const;

    // Runs `change` on the whole content under the store's lock and writes the result
    // back as one atomic replacement. Returns false when the write failed, `change` left
    // something that cannot be stored or a file larger than the store reads; the file is
    // then unchanged. Read entries
    // with ReadProfileInt/ReadProfileString so that defaults apply as in single reads.
    // `change` must not write to the store itself (that write fails).
    bool Transact(const std::function<void(SettingsEntries&)>& change) const;

    // Reads the whole content once. Writers replace the file by renaming a complete
    // one over it, so this is always one consistent state without taking the lock.
    SettingsEntries Snapshot() const;

private:
    struct Cache;

    std::filesystem::path m_path;
    std::shared_ptr<Cache> m_cache;
};

// The store every part of the program uses. The application roots it at start-up;
// tests point it at a file of their own. Profile() before any RootSettingsStore uses
// DefaultPath(). The returned reference stays valid across later roots.
void RootSettingsStore(std::filesystem::path file);
const SettingsStore& Profile();

}  // namespace zonero
