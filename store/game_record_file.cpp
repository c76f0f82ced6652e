/*
 * Keeps the list of finished games in one file that copies of the program share. Each public call
 * passes a change to Transact, which takes the lock beside the file, loads and decodes it, applies
 * the change, sets a damaged file aside, writes the list back atomically when needed and hands
 * back the games trimmed to kMaxRecordedGames. Load reports damage rather than failing, so games
 * that still decoded are kept and written again.
 */
#include "store/game_record_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <system_error>

#include "base/atomic_file.h"
#include "base/home_folder.h"
#include "base/regular_file.h"
#include "store/store_files.h"

namespace zonero {
namespace {

// Longer than the settings wait: a copy may be writing ten thousand games.
constexpr std::chrono::milliseconds kLockWait{5000};

// A change to the games read; false when it changes nothing.
using Change = std::function<bool(std::vector<RecordedGame>&)>;

struct Loaded {
    std::vector<RecordedGame> games;
    std::string damage;  // why the file is to be set aside, or empty
};

Loaded Load(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) {
        // Any lstat failure, not only a missing file, reads as an empty record with no damage.
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        return {{}, "it is no regular file (a link, a folder or a device)"};
    }
    FileBytes read = ReadRegularFile(file, kMaxGameRecordBytes, LastLink::Refuse);
    switch (read.error) {
        case 0:
            break;
        case ENOENT:
            return {};
        case EFBIG:
            return {{}, "it is too large"};
        default:
            return {{}, "it cannot be read: " + std::generic_category().message(read.error)};
    }
    DecodedRecord decoded = DecodeGameRecord(read.bytes);
    return {std::move(decoded.games), std::move(decoded.problem)};
}

// Renames `file` to a free name beside it; never deletes anything.
void SetAside(const std::filesystem::path& file, const std::string& damage) {
    const std::string stamp = LocalTimeText(std::time(nullptr));
    // The stamp's character at index 10 becomes '-' and every ':' is then removed, so the name
    // holds no colons.
    std::string base = file.string() + ".damaged-" + stamp.substr(0, 10) + '-' + stamp.substr(11);
    std::erase(base, ':');
    std::string aside = base;
    // Tries the bare name, then the suffixes -2 up to -999, stopping at the first name that access
    // reports free.
    for (int k = 2; k < 1000 && ::access(aside.c_str(), F_OK) == 0; ++k) {
        aside = base + '-' + std::to_string(k);
    }
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr,
                     "zonero: the record of games %s is damaged (%s) and cannot be set aside\n",
                     file.c_str(), damage.c_str());
        return;
    }
    std::fprintf(stderr, "zonero: the record of games %s is damaged (%s); it was set aside as %s\n",
                 file.c_str(), damage.c_str(), aside.c_str());
}

GameRecordResult Transact(const std::filesystem::path& file, const Change& change) {
    const StoreLock lock = LockBesideFile(file, kLockWait);
    // A lock that failed with a problem stops the call before the file is read, and no games are
    // returned.
    if (!lock.problem.empty()) {
        return {{}, lock.problem};
    }
    // Without the lock (a failed lock file is said on stderr) the change is still made:
    // a game recorded with a small risk beats a game dropped for sure.
    if (lock.fd.IsOpen()) {
        RemoveStaleTemporaries(file);
    }
    Loaded loaded = Load(file);
    bool write = change(loaded.games);
    if (!loaded.damage.empty()) {
        SetAside(file, loaded.damage);
        // A damaged file is written again only when games were salvaged or the change asks for it;
        // otherwise it is only moved away, and once moved the next read starts empty.
        write = write || !loaded.games.empty();
    }
    GameRecordResult result{std::move(loaded.games), {}};
    if (write) {
        if (const int error = ReplaceFileAtomically(file, EncodeGameRecord(result.games), 0600,
                                                    FailureNotice::OnStderr);
            error != 0) {
            // On a failed write the returned games still include the change, though the file lacks
            // it.
            result.problem = std::generic_category().message(error);
        }
    }
    // Trims only the list handed back, after the write; games are appended at the end, so the
    // oldest are dropped first.
    if (result.games.size() > kMaxRecordedGames) {
        result.games.erase(result.games.begin(),
                           result.games.end() - static_cast<std::ptrdiff_t>(kMaxRecordedGames));
    }
    return result;
}

}  // namespace

std::filesystem::path GameRecordPath() {
    const std::filesystem::path dataHome = XdgFolder("XDG_DATA_HOME", ".local/share");
    return dataHome.empty() ? dataHome : dataHome / "zonero" / "games";
}

GameRecordResult ReadGameRecord(const std::filesystem::path& file) {
    return Transact(file, [](std::vector<RecordedGame>&) { return false; });
}

GameRecordResult AppendToGameRecord(const std::filesystem::path& file, const RecordedGame& game) {
    return Transact(file, [&game](std::vector<RecordedGame>& games) {
        games.push_back(game);
        return true;
    });
}

GameRecordResult AmendGameRecord(const std::filesystem::path& file, const RecordedGame& written,
                                 const RecordedGame& now) {
    return Transact(file, [&](std::vector<RecordedGame>& games) {
        // Searches from the end, so of several equal games the newest is replaced; nothing is
        // written when none is found or it already equals now.
        const auto found = std::find(games.rbegin(), games.rend(), written);
        if (found == games.rend() || *found == now) {
            return false;
        }
        *found = now;
        return true;
    });
}

GameRecordResult ResetGameRecord(const std::filesystem::path& file) {
    return Transact(file, [](std::vector<RecordedGame>& games) {
        games.clear();
        return true;
    });
}

}  // namespace zonero
