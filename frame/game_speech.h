#pragma once

#include "accessible/accessible_list.h"
#include "model/game.h"

namespace zonero {

class BoardView;
class CluePanel;

// Keeps the panel's accessible names in step with the game (each tally's count, the clue
// list's count and newest clue, and the clue list's rows as items in words) and speaks what a move
// shows only in pictures: a hint's clue and the hint count, a new game, and a submission's
// verdict.
class GameSpeech : private GameListener {
public:
    GameSpeech(Game& game, BoardView& view, CluePanel& panel);
    ~GameSpeech() override;
    GameSpeech(const GameSpeech&) = delete;
    GameSpeech& operator=(const GameSpeech&) = delete;

private:
    void OnGameChanged(GameChange change, int square) override;
    void NameControls();

    Game& m_game;
    BoardView& m_view;
    CluePanel& m_panel;
    AccessibleList m_clueRows;
};

}  // namespace zonero
