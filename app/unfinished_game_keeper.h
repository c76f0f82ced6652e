#pragma once

#include <filesystem>

#include "model/game.h"

namespace zonero {

// Keeps an unfinished game (see Game::IsUnfinished) from one run to the next for a
// player who has "Resume the unfinished game" on. The file holds one game: it is written
// when the program closes, read once at start, and removed as soon as the game it holds
// is submitted or replaced by New Game, so that an ended game never comes back. While
// the setting is off the file is neither read nor written; turning the setting off
// during a run removes it when that run closes. What goes wrong is said on stderr in
// one line and never stops the game.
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
    void Remove();

    Game& m_game;
    std::filesystem::path m_file;
    bool m_resumeAtStart = false;
    bool m_fileHoldsThisGame = false;
};

}  // namespace zonero
