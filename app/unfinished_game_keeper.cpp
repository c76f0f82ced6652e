#include "app/unfinished_game_keeper.h"

#include <iostream>
#include <string>
#include <utility>

#include "store/saved_game_file.h"

namespace zonero {
namespace {

void Say(const std::filesystem::path& file, const std::string& what) {
    std::cerr << "Zonero: the unfinished game " << file << ' ' << what << '\n';
}

}  // namespace

UnfinishedGameKeeper::UnfinishedGameKeeper(Game& game, std::filesystem::path file)
    : m_game(game), m_file(std::move(file)) {
    m_game.AddListener(*this);
}

UnfinishedGameKeeper::~UnfinishedGameKeeper() {
    m_game.RemoveListener(*this);
}

bool UnfinishedGameKeeper::ResumeAtStart(bool resume) {
    m_resumeAtStart = resume;
    if (!resume || m_file.empty()) {
        return false;
    }
    const store::SavedGameRead read = store::ReadSavedGame(m_file);
    if (!read.game) {
        if (!read.problem.empty()) {
            Say(m_file, "was not continued: " + read.problem + "; a new game starts");
        }
        return false;
    }
    m_fileHoldsThisGame = m_game.Resume(*read.game);
    return m_fileHoldsThisGame;
}

void UnfinishedGameKeeper::KeepAtClose(bool resume) {
    if (!resume) {
        if (m_resumeAtStart) {
            Remove();
        }
        return;
    }
    if (!m_game.IsUnfinished()) {
        if (m_fileHoldsThisGame) {
            Remove();
        }
        return;
    }
    if (const std::string problem = store::WriteSavedGame(m_file, m_game.Saved());
        !problem.empty()) {
        Say(m_file, "could not be kept: " + problem);
        return;
    }
    m_fileHoldsThisGame = true;
}

void UnfinishedGameKeeper::OnGameChanged(GameChange change, int) {
    if (m_fileHoldsThisGame && (change == GameChange::NewGame || change == GameChange::Submitted)) {
        Remove();
    }
}

void UnfinishedGameKeeper::Remove() {
    m_fileHoldsThisGame = false;
    if (const std::string problem = store::RemoveSavedGame(m_file); !problem.empty()) {
        Say(m_file, "could not be removed: " + problem);
    }
}

}  // namespace zonero
