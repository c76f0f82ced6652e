#pragma once

#include <string>

#include "model/high_score_order.h"
#include "store/settings_store.h"

namespace zonero {

// The high score table lives only in the store: row r is entry "r" of section "Names"
// (default "Nobody") and of section "Scores" (default 1000), read independently.

// The ten rows as stored, each name and score with its own default.
HighScoreRows ReadHighScores(const SettingsStore& store);

// Enters a finished game and stores `name` as "LastUser", the name the next "Good Job!"
// dialog offers. Reading the rows, placing the new one and writing all ten back is one
// transaction under the store's lock, so two copies of the program ending games at once
// both keep their rows. Returns whether the write succeeded.
bool EnterHighScore(const SettingsStore& store, std::string name, int hints);

// Writes "Nobody" with 1000 into all ten rows, as one transaction.
bool ResetHighScores(const SettingsStore& store);

}  // namespace zonero
