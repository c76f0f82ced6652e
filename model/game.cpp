/*
 * Holds one game and changes it only through moves, each ending in Notify. The secret is a shared
 * future, so reading it may block until preparation ends. Painting goes through Record onto an
 * undo stack of PaintMoves; Undo and Redo shift moves between the stacks and Replay them. Submit
 * freezes every move.
 */
#include "model/game.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "model/high_score_order.h"

namespace zonero {

// The promise is set before its future is taken, so get() returns at once and IsSecretReady is
// true.
std::shared_future<NumberedBoard> ReadyBoard(const NumberedBoard& board) {
    std::promise<NumberedBoard> ready;
    ready.set_value(board);
    return ready.get_future().share();
}

SubmissionOutcome JudgeSubmission(const Board& guess, const Board& secret, int hints,
                                  int lastRowScore, BoardOrigin origin) {
    if (guess != secret) {
        return SubmissionOutcome::Wrong;
    }
    // Only a right guess meets the table, and a chosen board never qualifies. With a last row
    // score of 12, 9 hints qualify and 12 do not.
    return origin == BoardOrigin::Dealt && QualifiesAgainst(lastRowScore, hints)
               ? SubmissionOutcome::RightQualifying
               : SubmissionOutcome::RightNotQualifying;
}

// Starts on an all-zero board that is ready at once, so nothing blocks before the first real game.
Game::Game() {
    NewGame(Board{});
}

void Game::NewGame(std::shared_future<NumberedBoard> secret, BoardOrigin origin) {
    Start(std::move(secret), true, origin, Board{}, {});
}

void Game::NewGame(const Board& secret) {
    // Number 0 is only filler: numberKnown false makes BoardNumber give nothing.
    Start(ReadyBoard({0, secret}), false, BoardOrigin::Dealt, Board{}, {});
}

bool Game::Resume(const SavedGame& saved) {
    // Checked before Start, so a refused record neither changes the game nor reaches the
    // listeners.
    if (!SavedGameProblem(saved).empty()) {
        return false;
    }
    Start(ReadyBoard({saved.number.value_or(0), saved.secret}), saved.number.has_value(),
          saved.origin, saved.guess, saved.clues);
    return true;
}

// Every field is replaced and both move stacks emptied before listeners hear NewGame, so nothing
// from the last game can be undone into this one.
void Game::Start(std::shared_future<NumberedBoard> secret, bool numberKnown, BoardOrigin origin,
                 const Board& guess, std::vector<Clue> clues) {
    m_secret = std::move(secret);
    m_numberKnown = numberKnown;
    m_origin = origin;
    m_guess = guess;
    m_clues = std::move(clues);
    m_submitted = false;
    m_undo.clear();
    m_redo.clear();
    Notify(GameChange::NewGame);
}

bool Game::IsUnfinished() const {
    return !m_submitted && (!m_clues.empty() || std::any_of(m_guess.begin(), m_guess.end(),
                                                            [](ColourCode c) { return c != 0; }));
}

SavedGame Game::Saved() const {
    return {Secret(), m_guess, m_clues, BoardNumber(), m_origin};
}

bool Game::IsSecretReady() const {
    return m_secret.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::uint32_t> Game::BoardNumber() const {
    if (!m_numberKnown) {
        return std::nullopt;
    }
    return m_secret.get().number;
}

int Game::Tally(ColourCode colour) const {
    return static_cast<int>(std::count(m_guess.begin(), m_guess.end(), colour));
}

bool Game::HasUnpaintedSquare(const Clue& clue) const {
    // The area's guess codes in ascending order: an unpainted square's 0 comes first.
    return MakeClue(m_guess, clue.column, clue.row).colours.front() == 0;
}

void Game::AskHint(int column, int row) {
    if (m_submitted) {
        return;
    }
    const auto sameArea = [&](const Clue& clue) {
        return clue.column == column && clue.row == row;
    };
    m_clues.erase(std::remove_if(m_clues.begin(), m_clues.end(), sameArea), m_clues.end());
    // Secret() waits here if the board is still in preparation.
    m_clues.push_back(MakeClue(Secret(), column, row));
    Notify(GameChange::ClueAdded);
}

void Game::PaintSquare(int column, int row, ColourCode colour) {
    if (m_submitted) {
        return;
    }
    const int k = static_cast<int>(SquareIndex(column, row));
    const ColourCode before = m_guess[static_cast<std::size_t>(k)];
    // No move is recorded for a square that already has this colour, so the redo stack is kept.
    if (before == colour) {
        return;
    }
    Record({{k, before, colour}});
}

void Game::ClearGuess() {
    if (m_submitted) {
        return;
    }
    PaintMove move;
    for (int k = 0; k < kBoardSide * kBoardSide; ++k) {
        if (const ColourCode before = m_guess[static_cast<std::size_t>(k)]; before != 0) {
            move.push_back({k, before, 0});
        }
    }
    if (move.empty()) {
        return;
    }
    Record(std::move(move));
}

bool Game::Undo() {
    return Step(m_undo, m_redo, false);
}

bool Game::Redo() {
    return Step(m_redo, m_undo, true);
}

bool Game::Step(std::vector<PaintMove>& from, std::vector<PaintMove>& to, bool forward) {
    if (m_submitted || from.empty()) {
        return false;
    }
    // Undo replays the move backward with each square's before colour: square 10 painted from 0 to
    // 3, then Undo, is 0 again, and Redo makes it 3.
    to.push_back(std::move(from.back()));
    from.pop_back();
    Replay(to.back(), forward);
    return true;
}

void Game::Record(PaintMove move) {
    m_undo.push_back(std::move(move));
    // A new move drops redo, whose moves were recorded on a guess this move has changed.
    m_redo.clear();
    Replay(m_undo.back(), true);
}

void Game::Replay(const PaintMove& move, bool forward) {
    for (const SquarePaint& paint : move) {
        m_guess[static_cast<std::size_t>(paint.square)] = forward ? paint.after : paint.before;
    }
    // Every square is set before any listener hears, so a listener sees the whole move applied.
    for (const SquarePaint& paint : move) {
        Notify(GameChange::GuessSquare, paint.square);
    }
}

SubmissionOutcome Game::Submit(int lastRowScore) {
    const SubmissionOutcome outcome =
        JudgeSubmission(m_guess, Secret(), HintCount(), lastRowScore, m_origin);
    // Judged before marking submitted; from then on Undo and Redo give false and painting and
    // hints do nothing.
    m_submitted = true;
    m_undo.clear();
    m_redo.clear();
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
        // A listener removed during this pass is skipped; one added is first called on the next
        // change.
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) {
            listener->OnGameChanged(change, square);
        }
    }
}

}  // namespace zonero
