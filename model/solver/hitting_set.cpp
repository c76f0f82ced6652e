#include "model/solver/hitting_set.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace zonero {

namespace {

// Branch and bound over the elements of one set not yet hit, the smallest: every
// answer holds one of them. Sets that share no element need one element each, which
// bounds the size from below.
class HittingSearch {
public:
    HittingSearch(std::vector<ElementSet> sets, Cutoff cutoff)
        : m_sets(std::move(sets)), m_cutoff(std::move(cutoff)) {}

    int LowerBound() { return Packing(0, 0); }

    // Whether a hitting set of at most `budget` more elements than `chosen` exists that
    // avoids `excluded`; it goes to `answer`.
    bool Within(ElementSet chosen, ElementSet excluded, int budget, ElementSet& answer) {
        if (Stopped()) {
            return false;
        }
        ElementSet branch = 0;
        int branchSize = 65;
        bool anyUnhit = false;
        for (const ElementSet set : m_sets) {
            if ((set & chosen) != 0) {
                continue;
            }
            anyUnhit = true;
            const ElementSet open = set & ~excluded;
            const int size = std::popcount(open);
            if (size == 0) {
                return false;
            }
            if (size < branchSize) {
                branch = open;
                branchSize = size;
            }
        }
        if (!anyUnhit) {
            answer = chosen;
            return true;
        }
        if (budget == 0 || Packing(chosen, excluded) > budget) {
            return false;
        }
        for (ElementSet rest = branch; rest != 0; rest &= rest - 1) {
            const ElementSet element = rest & (~rest + 1);
            if (Within(chosen | element, excluded, budget - 1, answer)) {
                return true;
            }
            // Answers with this element were all looked at above.
            excluded |= element;
        }
        return false;
    }

    bool Stopped() { return m_cutoff.Reached(); }

private:
    // Sets not hit by `chosen` that pairwise share no element outside `excluded`, taken
    // greedily smallest first (the sets come sorted by size).
    int Packing(ElementSet chosen, ElementSet excluded) const {
        ElementSet used = 0;
        int count = 0;
        for (const ElementSet set : m_sets) {
            const ElementSet open = set & ~excluded;
            if ((set & chosen) == 0 && (open & used) == 0) {
                used |= open;
                ++count;
            }
        }
        return count;
    }

    std::vector<ElementSet> m_sets;
    Cutoff m_cutoff;
};

// Without the sets that hold another set: hitting the smaller one hits them too.
std::vector<ElementSet> Minimal(std::span<const ElementSet> sets) {
    std::vector<ElementSet> sorted(sets.begin(), sets.end());
    std::sort(sorted.begin(), sorted.end(), [](ElementSet a, ElementSet b) {
        const int sizeA = std::popcount(a);
        const int sizeB = std::popcount(b);
        return sizeA != sizeB ? sizeA < sizeB : a < b;
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<ElementSet> kept;
    for (const ElementSet set : sorted) {
        if (std::none_of(kept.begin(), kept.end(),
                         [set](ElementSet smaller) { return (smaller & ~set) == 0; })) {
            kept.push_back(set);
        }
    }
    return kept;
}

}  // namespace

std::optional<ElementSet> SmallestHittingSet(std::span<const ElementSet> sets, int atLeast,
                                             Cutoff cutoff) {
    HittingSearch search(Minimal(sets), std::move(cutoff));
    // Each size is searched in full before the next: the first answer is a smallest.
    for (int size = std::max(atLeast, search.LowerBound()); size <= 64; ++size) {
        ElementSet answer = 0;
        if (search.Within(0, 0, size, answer)) {
            return answer;
        }
        if (search.Stopped()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace zonero
