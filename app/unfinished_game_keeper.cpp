/*
 * Keeps one unfinished game in a file between runs: it reads the file at start, writes it at close
 * and removes it when the game ends. Each copy acts only on the file version it last read or
 * wrote, kept in m_known. Before Keep or RemoveOwn changes the file, it takes the lock and reads
 * the file again. Listening to the game keeps m_lastPlayedNs current, and this time decides which
 * of two copies' games is kept.
 */
#include "app/unfinished_game_keeper.h"

#include <chrono>
#include <iostream>
#include <string>
#include <utility>

#include "base/atomic_file.h"

namespace zonero {
namespace {

void Say(const std::filesystem::path& file, const std::string& what) {
    std::cerr << "Zonero: the unfinished game " << file << ' ' << what << '\n';
}

// Wall-clock time, so that it can be compared with a file's modification time (modifiedNs).
long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The status of the link itself is read, so a dangling link still counts as something there. An
// error in looking yields no known status, which counts as nothing there.
bool NothingAt(const std::filesystem::path& file) {
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

}  // namespace

UnfinishedGameKeeper::UnfinishedGameKeeper(Game& game, std::filesystem::path file)
    : m_game(game), m_file(std::move(file)), m_lastPlayedNs(NowNs()) {
    m_game.AddListener(*this);
}

UnfinishedGameKeeper::~UnfinishedGameKeeper() {
    m_game.RemoveListener(*this);
}

bool UnfinishedGameKeeper::ResumeAtStart(bool resume) {
    // Remembered for KeepAtClose, which removes the file only if it was in use at start.
    m_resumeAtStart = resume;
    if (!resume || m_file.empty()) {
        return false;
    }
    SavedGameRead read = ReadSavedGame(m_file);
    // A damaged file is known too: turning the setting off removes it, as it was read.
    m_known = std::move(read.version);
    if (read.unreadable) {
        SayUnreadable(read.problem, "; a new game starts");
        return false;
    }
    if (!read.game) {
        if (!read.problem.empty()) {
            Say(m_file, "was not continued: " + read.problem + "; a new game starts");
        }
        return false;
    }
    // Resume may refuse the game. m_known is still set, so the file can be removed later.
    m_fileHoldsThisGame = m_game.Resume(*read.game);
    if (m_fileHoldsThisGame) {
        // The resumed game counts as last played when its file was written. A later game kept by
        // another copy therefore wins in Keep.
        m_lastPlayedNs = m_known->identity.modifiedNs;
    }
    return m_fileHoldsThisGame;
}

void UnfinishedGameKeeper::KeepAtClose(bool resume) {
    if (!resume) {
        if (m_resumeAtStart) {
            RemoveOwn();
        }
        return;
    }
    if (!m_game.IsUnfinished()) {
        // Only a file holding this game is removed; a file kept by another copy stays.
        if (m_fileHoldsThisGame) {
            RemoveOwn();
        }
        return;
    }
    Keep();
}

void UnfinishedGameKeeper::OnGameChanged(GameChange change, int) {
    m_lastPlayedNs = NowNs();
    if (m_fileHoldsThisGame && (change == GameChange::NewGame || change == GameChange::Submitted)) {
        RemoveOwn();
    }
}

void UnfinishedGameKeeper::Keep() {
    // The lock is held until the write, so the file cannot change between this check and
    // WriteSavedGame.
    const auto locked = LockSavedGame(m_file);
    if (!locked.fd.IsOpen()) {
        if (!locked.problem.empty()) {
            Say(m_file, "could not be kept: " + locked.problem);
        }
        return;
    }
    RemoveStaleTemporaries(m_file);
    const SavedGameRead now = ReadSavedGame(m_file);
    if (now.unreadable) {
        SayUnreadable(now.problem, "; the game closed now is not kept");
        return;
    }
    std::string replaced;
    // A version other than the known one means another copy wrote or removed the file since, or
    // this copy never knew it.
    if (!now.version || now.version != m_known) {
        // Missing means no file at all, as opposed to a file that was read with a problem.
        const bool missing = !now.version && now.problem.empty();
        if (missing && m_fileHoldsThisGame) {
            // Another copy submitted it or started a new game over it: it stays ended.
            Say(m_file,
                "went while this game was played here (it ended in another copy of Zonero or "
                "was removed); this game is not kept again");
            m_known.reset();
            m_fileHoldsThisGame = false;
            return;
        }
        if (now.game) {
            // Example: this game was last played at 500 and the file's game was modified at 700,
            // so the file's game is kept. At 300 this game would be written. A tie goes to the
            // file.
            if (now.version->identity.modifiedNs >= m_lastPlayedNs) {
                Say(m_file,
                    "holds a game played later in another copy of Zonero; that game is kept "
                    "and the one closed now is not");
                return;
            }
            replaced =
                "held a game last played earlier in another copy of Zonero; the one "
                "closed now, played later, is kept instead";
        }
    }
    const SavedGameWrite written = WriteSavedGame(m_file, m_game.Saved(), m_lastPlayedNs);
    if (!written.problem.empty()) {
        Say(m_file, "could not be kept: " + written.problem);
        return;
    }
    if (!replaced.empty()) {
        Say(m_file, replaced);
    }
    // The new version becomes this copy's own, so a later RemoveOwn recognises and removes it.
    m_known = written.version;
    m_fileHoldsThisGame = true;
}

void UnfinishedGameKeeper::RemoveOwn() {
    m_fileHoldsThisGame = false;
    // Cleared first, so a later RemoveOwn does nothing until m_known is set again, even if this
    // removal fails.
    const std::optional<SavedGameVersion> known = std::exchange(m_known, std::nullopt);
    // With no known version or no file, there is nothing to remove and no lock is taken.
    if (!known || NothingAt(m_file)) {
        return;
    }
    const auto locked = LockSavedGame(m_file);
    if (!locked.fd.IsOpen()) {
        if (!locked.problem.empty()) {
            Say(m_file, "could not be removed: " + locked.problem);
        }
        return;
    }
    const SavedGameRead now = ReadSavedGame(m_file);
    if (now.unreadable) {
        SayUnreadable(now.problem, "");
        return;
    }
    // Another copy's game, or what the user put there: not this copy's to remove.
    if (now.version != known) {
        return;
    }
    if (const std::string problem = RemoveSavedGame(m_file); !problem.empty()) {
        Say(m_file, "could not be removed: " + problem);
    }
}

void UnfinishedGameKeeper::SayUnreadable(const std::string& problem, const char* consequence) {
    // Says this only once per keeper, however often the file proves unreadable.
    if (!std::exchange(m_saidUnreadable, true)) {
        Say(m_file, "is left alone: " + problem + consequence);
    }
}

}  // namespace zonero
