#include "model/game.h"

#include <algorithm>
#include <utility>

#include "model/high_score_order.h"

namespace zonero {

SubmissionOutcome JudgeSubmission(const Board& guess, const Board& secret, int hints,
                                  int lastRowScore) {
    if (!BoardsEqual(guess, secret)) {
        return SubmissionOutcome::Wrong;
    }
    return QualifiesAgainst(lastRowScore, hints) ? SubmissionOutcome::RightQualifying
                                                 : SubmissionOutcome::RightNotQualifying;
}

Game::Game() {
    NewGame(Board{});
}

void Game::NewGame(std::shared_future<Board> secret) {
    m_secret = std::move(secret);
    ClearBoard(m_guess);
    m_clues.clear();
    m_submitted = false;
    Notify(GameChange::NewGame);
}

void Game::NewGame(const Board& secret) {
    std::promise<Board> ready;
    ready.set_value(secret);
    NewGame(ready.get_future().share());
}

int Game::Tally(ColourCode colour) const {
    return static_cast<int>(std::count(m_guess.begin(), m_guess.end(), colour));
}

bool Game::HasUnpaintedSquare(const Clue& clue) const {
    for (const int di : {0, 1}) {
        for (const int dj : {0, 1}) {
            if (m_guess[SquareIndex(clue.column + di, clue.row + dj)] == 0) {
                return true;
            }
        }
    }
    return false;
}

void Game::AskHint(int column, int row) {
    if (m_submitted) {
        return;
    }
    const auto sameArea = [&](const Clue& clue) {
        return clue.column == column && clue.row == row;
    };
    m_clues.erase(std::remove_if(m_clues.begin(), m_clues.end(), sameArea), m_clues.end());
    m_clues.push_back(MakeClue(Secret(), column, row));
    Notify(GameChange::ClueAdded);
}

void Game::PaintSquare(int column, int row, ColourCode colour) {
    if (m_submitted) {
        return;
    }
    const std::size_t k = SquareIndex(column, row);
    if (m_guess[k] == colour) {
        return;
    }
    m_guess[k] = colour;
    Notify(GameChange::GuessSquare, static_cast<int>(k));
}

SubmissionOutcome Game::Submit(int lastRowScore) {
    const SubmissionOutcome outcome = JudgeSubmission(m_guess, Secret(), HintCount(), lastRowScore);
    m_submitted = true;
    Notify(GameChange::Submitted);
    return outcome;
}

void Game::AddListener(GameListener& listener) {
    m_listeners.push_back(&listener);
}

void Game::RemoveListener(GameListener& listener) {
    std::erase(m_listeners, &listener);
}

void Game::Notify(GameChange change, int square) {
    // A listener may add or remove listeners while it hears the change.
    const std::vector<GameListener*> listeners = m_listeners;
    for (GameListener* listener : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            listener->OnGameChanged(change, square);
        }
    }
}

}  // namespace zonero
