#pragma once

#include <concepts>
#include <cstddef>

#include "model/clue_entry.h"
#include "view/clue_building.h"

// What merging needs of a list of clues (the clue list box, or a plain one in tests).
template <typename List>
concept ClueList = requires(List& list, const ClueEntry& entry, std::size_t k) {
    { list.GetEntryCount() } -> std::convertible_to<std::size_t>;
    { list.GetEntry(k) } -> std::same_as<ClueEntry&>;
    list.DeleteEntry(k);
    list.AddEntry(entry);
    list.ClearSelection();
    list.SetCaretRow(k);
};

// One entry per area: an entry with the same key is taken out, and the new one goes to
// the end of the list as the caret row.
template <ClueList List>
void MergeClue(List& list, const ClueEntry& entry) {
    for (std::size_t k = 0; k < list.GetEntryCount(); ++k) {
        if (list.GetEntry(k).Key() == entry.Key()) {
            list.DeleteEntry(k);
            break;
        }
    }
    list.ClearSelection();
    list.AddEntry(entry);
    list.SetCaretRow(list.GetEntryCount() - 1);
}

template <ClueList List>
void RefreshClueFlags(List& list, const Board& guess) {
    for (std::size_t k = 0; k < list.GetEntryCount(); ++k) {
        RefreshClueFlag(list.GetEntry(k), guess);
    }
}
