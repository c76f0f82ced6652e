/*
 * Keeps the high score table as a fixed number of rows, each stored under a one-character key as a
 * name in one profile section and a score in another. ReadRows and WriteRows convert between those
 * entries and a row array. Inserting, entering and resetting each run inside a single store
 * transaction, so the rows are read from and written back to the same entries.
 */
#include "frame/score_table/high_score_table.h"

#include <utility>

#include "store/profile_keys.h"

namespace {

HighScoreRows ReadRows(const CSettingsStore::Entries& entries) {
    HighScoreRows rows;
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        const std::string key = HighScoreKey(r);
        rows[r].strName = ReadProfileString(entries, profile::kNames, key, profile::kDefaultName);
        rows[r].nScore = ReadProfileInt(entries, profile::kScores, key, profile::kDefaultScore);
    }
    return rows;
}

void WriteRows(CSettingsStore::Entries& entries, const HighScoreRows& rows) {
    for (std::size_t r = 0; r < kHighScoreRowCount; ++r) {
        const std::string key = HighScoreKey(r);
        SetProfileString(entries, profile::kNames, key, rows[r].strName);
        SetProfileInt(entries, profile::kScores, key, rows[r].nScore);
    }
}

}  // namespace

std::string HighScoreKey(std::size_t row) {
    // Row 3 gives the key "3".
    return std::string(1, static_cast<char>('0' + row));
}

HighScoreRows ReadHighScores(const CSettingsStore& store) {
    return ReadRows(store.Snapshot());
}

int LastRowScore(const CSettingsStore& store) {
    // Reads only the last row's score straight from the store, without building the whole table.
    return store.GetProfileInt(profile::kScores, HighScoreKey(kHighScoreRowCount - 1),
                               profile::kDefaultScore);
}

bool Qualifies(const CSettingsStore& store, int nHints) {
    return QualifiesAgainst(LastRowScore(store), nHints);
}

bool InsertHighScore(const CSettingsStore& store, std::string strName, int nHints) {
    // The rows come from the entries this callback writes, not from an earlier snapshot, so the
    // insertion works on what the transaction holds.
    return store.Transact([&](CSettingsStore::Entries& entries) {
        WriteRows(entries, InsertIntoHighScores(ReadRows(entries), std::move(strName), nHints));
    });
}

bool EnterHighScore(const CSettingsStore& store, std::string strName, int nHints) {
    return store.Transact([&](CSettingsStore::Entries& entries) {
        // This must run before the move on the next line, or it would store the moved-from string.
        SetProfileString(entries, profile::kSettings, profile::kLastUser, strName);
        WriteRows(entries, InsertIntoHighScores(ReadRows(entries), std::move(strName), nHints));
    });
}

bool ResetHighScores(const CSettingsStore& store) {
    HighScoreRows empty;
    // Every row gets the default name and the default score.
    empty.fill(HighScoreRow{std::string(profile::kDefaultName), profile::kDefaultScore});
    return store.Transact([&](CSettingsStore::Entries& entries) { WriteRows(entries, empty); });
}
