/*
 * Reads and writes the high score rows as two parallel settings sections keyed by row index, and
 * enters or resets them inside the store's transactions, so each read, change and write sees the
 * latest file.
 */
#include "store/high_score_table.h"

#include <utility>

#include "store/profile_keys.h"

namespace zonero {

namespace {

// Row r is entry "r": the digit '0' + r.
std::string HighScoreKey(std::size_t row) {
    // One character per row, so the keys run from "0" to "9" for rows 0 to 9.
    return std::string(1, static_cast<char>('0' + row));
}

HighScoreRows ReadRows(const SettingsEntries& entries) {
    HighScoreRows rows;
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        const std::string key = HighScoreKey(r);
        rows[r].name = ReadProfileString(entries, kNamesSection, key, kDefaultName);
        rows[r].score = ReadProfileInt(entries, kScoresSection, key, kDefaultScore);
    }
    return rows;
}

void WriteRows(SettingsEntries& entries, const HighScoreRows& rows) {
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        const std::string key = HighScoreKey(r);
        entries.Set(kNamesSection, key, rows[r].name);
        SetProfileInt(entries, kScoresSection, key, rows[r].score);
    }
}

}  // namespace

HighScoreRows ReadHighScores(const SettingsStore& store) {
    return ReadRows(store.Snapshot());
}

bool EnterHighScore(const SettingsStore& store, std::string name, int hints) {
    return store.Transact([&](SettingsEntries& entries) {
        // LastUser is set before name is moved into the new row, which would leave the string in
        // an unspecified state.
        entries.Set(kSettingsSection, kLastUserKey, name);
        WriteRows(entries, InsertIntoHighScores(ReadRows(entries), std::move(name), hints));
    });
}

bool ResetHighScores(const SettingsStore& store) {
    HighScoreRows empty;
    // The default rows are built outside the transaction; only the write runs under the lock.
    empty.fill(HighScoreRow{std::string(kDefaultName), kDefaultScore});
    return store.Transact([&](SettingsEntries& entries) { WriteRows(entries, empty); });
}

}  // namespace zonero
