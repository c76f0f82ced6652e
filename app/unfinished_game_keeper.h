#pragma once

#include <filesystem>
#include <optional>

#include "model/game.h"
#include "store/saved_game_file.h"

namespace zonero {

// Keeps an unfinished game (see Game::IsUnfinished) from one run to the next for a
// player who has "Resume the unfinished game" on. The file holds one game: it is written
// when the program closes, read once at start, and removed as soon as the game it holds
// is submitted or replaced by New Game, so that an ended game never comes back. While
// the setting is off the file is neither read nor written; turning the setting off
// during a run removes it when that run closes. What goes wrong is said on stderr in
// one line and never stops the game.
//
// Several copies of the program may run at once. Each changes or removes only the
// version of the file that it read or wrote itself, checked under a lock: a game another
// copy kept meanwhile is never removed, and a game another copy ended (the file gone)
// is not written back. When this copy's unfinished game meets another copy's, the one
// played last is kept and the other is named on stderr. A file the user cannot read,
// or made unreadable, is never replaced.
class UnfinishedGameKeeper final : private GameListener {
public:
    UnfinishedGameKeeper(Game& game, std::filesystem::path file);
    ~UnfinishedGameKeeper() override;
    UnfinishedGameKeeper(const UnfinishedGameKeeper&) = delete;
    UnfinishedGameKeeper& operator=(const UnfinishedGameKeeper&) = delete;

    // At start: continues the kept game when `resume` is on and the file holds a sound
    // one. False when a new game is to start instead; a file that was there and refused
    // is named on stderr with the reason.
    bool ResumeAtStart(bool resume);
    // When the program closes, with the setting as it is then.
    void KeepAtClose(bool resume);

private:
    void OnGameChanged(GameChange change, int square) override;
    void Keep();
    // Removes the file when it is still the version this copy knows.
    void RemoveOwn();
    void SayUnreadable(const std::string& problem, const char* consequence);

    Game& m_game;
    std::filesystem::path m_file;
    bool m_resumeAtStart = false;
    // The file as this copy last read or wrote it; nothing once it went or is another's.
    std::optional<SavedGameVersion> m_known;
    // m_known holds this game, in an earlier or the current state.
    bool m_fileHoldsThisGame = false;
    // When this game was last played, in nanoseconds since the epoch.
    long long m_lastPlayedNs = 0;
    bool m_saidUnreadable = false;
};

}  // namespace zonero
