#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "model/board.h"
#include "model/board_number.h"
#include "model/clue.h"
#include "model/saved_game.h"

namespace zonero {

// What a move changed, for the windows that show it.
enum class GameChange {
    NewGame,      // everything
    ClueAdded,    // the clue list (the newest clue is last) and the hint count
    GuessSquare,  // one guess square, the tallies and the clues' unpainted flags
    Submitted,    // the board shows the wrong squares; no move changes anything now
};

class GameListener {
public:
    virtual ~GameListener() = default;
    // `square` is the board index of the changed square for GuessSquare, else -1.
    virtual void OnGameChanged(GameChange change, int square) = 0;
};

enum class SubmissionOutcome {
    Wrong,
    RightNotQualifying,  // congratulated, no row in the table
    RightQualifying,     // earns a row in the high score table
};

// A right guess equals the secret board square for square (an unpainted square never
// does); it qualifies when its hint count beats the table's last row (see
// QualifiesAgainst for how they compare) and the board was dealt, not chosen.
SubmissionOutcome JudgeSubmission(const Board& guess, const Board& secret, int hints,
                                  int lastRowScore, BoardOrigin origin = BoardOrigin::Dealt);

// A board known now, for a game that would otherwise wait for one in preparation.
std::shared_future<NumberedBoard> ReadyBoard(const NumberedBoard& board);

// One game: the secret board, the player's guess, the clues asked and whether the guess
// was submitted. Everything else the windows show (tallies, unpainted flags, the hint
// count) is derived from these. Windows change it only through its moves and hear of
// every change through GameListener.
class Game {
public:
    Game();

    // A new game on a numbered secret board that may still be in preparation: whatever
    // needs it waits for it then.
    void NewGame(std::shared_future<NumberedBoard> secret, BoardOrigin origin);
    // A dealt board whose number is unknown.
    void NewGame(const Board& secret);
    // Continues a game of an earlier run as it was left, with no move to take back, and
    // tells the listeners as for a new game. A record that SavedGameProblem refuses
    // changes nothing and gives false.
    bool Resume(const SavedGame& saved);

    const Board& Secret() const { return m_secret.get().board; }
    // The secret's number, waiting for a secret still in preparation; nothing for a board
    // of unknown number (one continued from a file that did not keep it).
    std::optional<std::uint32_t> BoardNumber() const;
    BoardOrigin Origin() const { return m_origin; }
    // Whether the secret is there, so that nothing waits for it.
    bool IsSecretReady() const;
    const Board& Guess() const { return m_guess; }
    // In the order of the clue list; the newest is last.
    const std::vector<Clue>& Clues() const { return m_clues; }
    int HintCount() const { return static_cast<int>(m_clues.size()); }
    bool IsSubmitted() const { return m_submitted; }
    // Whether quitting now would lose something: a hint asked or a square painted, and
    // the guess not yet submitted.
    bool IsUnfinished() const;
    // What Resume needs to continue this game; waits for a secret still in preparation.
    SavedGame Saved() const;
    // Guess squares painted in `colour` (1..4).
    int Tally(ColourCode colour) const;
    // Whether any of the clue's four guess squares is unpainted.
    bool HasUnpaintedSquare(const Clue& clue) const;

    // Asks the hint of the area with top-left square (column, row), 0..6 each. The area
    // keeps one clue: asked again, its clue moves to the end. Ignored once submitted.
    void AskHint(int column, int row);
    // Puts `colour` (0..4) on a guess square. Ignored once submitted.
    void PaintSquare(int column, int row, ColourCode colour);
    // Every guess square back to unpainted, as one move. Ignored once submitted.
    void ClearGuess();
    // Take back the last painting move, or put back the last one taken back; false when
    // there is none. Hints are never taken back: they count for the score. A new game
    // and a submission forget every move.
    bool Undo();
    bool Redo();
    // Ends the game; the outcome against the table's last row score.
    SubmissionOutcome Submit(int lastRowScore);

    void AddListener(GameListener& listener);
    void RemoveListener(GameListener& listener);

private:
    struct SquarePaint {
        int square;
        ColourCode before;
        ColourCode after;
    };
    using PaintMove = std::vector<SquarePaint>;

    void Start(std::shared_future<NumberedBoard> secret, bool numberKnown, BoardOrigin origin,
               const Board& guess, std::vector<Clue> clues);
    void Notify(GameChange change, int square = -1);
    // Makes `move` as a new move to take back.
    void Record(PaintMove move);
    // Moves the last move of `from` to `to` and replays it; false when `from` is empty.
    bool Step(std::vector<PaintMove>& from, std::vector<PaintMove>& to, bool forward);
    // Puts every square of `move` to its colour after (forward) or before it.
    void Replay(const PaintMove& move, bool forward);

    std::shared_future<NumberedBoard> m_secret;
    bool m_numberKnown = false;
    BoardOrigin m_origin = BoardOrigin::Dealt;
    Board m_guess{};
    std::vector<Clue> m_clues;
    bool m_submitted = false;
    std::vector<PaintMove> m_undo;
    std::vector<PaintMove> m_redo;
    std::vector<GameListener*> m_listeners;  // not owned; each removes itself
};

}  // namespace zonero
