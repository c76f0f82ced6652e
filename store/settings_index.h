#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonero {

// Names match without regard to ASCII case (see SettingsNameLess).
bool SameSettingsName(std::string_view a, std::string_view b);

// Indices with a hash each, looked up by open addressing: a file of a million entries
// costs two arrays, not a node per entry.
class SettingsHashSlots {
public:
    template <typename Same>
    std::optional<std::uint32_t> Find(std::uint32_t hash, Same same) const {
        for (std::size_t i = hash & Mask(); !m_slots.empty(); i = (i + 1) & Mask()) {
            if (m_slots[i].index == kEmpty) {
                break;
            }
            if (m_slots[i].hash == hash && same(m_slots[i].index)) {
                return m_slots[i].index;
            }
        }
        return std::nullopt;
    }
    void Insert(std::uint32_t hash, std::uint32_t index);

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t index = kEmpty;
    };
    std::size_t Mask() const { return m_slots.size() - 1; }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

// One reading of a settings file: its text and where each entry stands in it, as
// offsets. Values stay escaped in the text until one is asked for.
struct SettingsIndex {
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct Section {
        Span name;  // decoded, in `names`
        // The line after which a new entry of the section goes: its last header or entry
        // line; -1 before the first line.
        std::int64_t lastLine = -1;
    };
    struct Entry {
        std::uint32_t section = 0;
        Span name;   // decoded, in `names`
        Span value;  // as written, in `text`
    };
    // A line that sets an entry; a name that stands twice has two.
    struct Occurrence {
        std::uint32_t line = 0;
        std::uint32_t entry = 0;
    };

    std::optional<std::uint32_t> FindSection(std::string_view name) const;
    std::optional<std::uint32_t> FindEntry(std::uint32_t section, std::string_view name) const;
    std::uint32_t AddSection(std::string_view name);
    // A later line of a name takes its value.
    void AddEntry(std::uint32_t section, std::string_view name, Span value, std::uint32_t line);
    std::string_view Name(Span span) const;
    std::string_view Text(Span span) const;

    std::string text;
    std::string names;
    std::vector<Section> sections;
    std::vector<Entry> entries;
    std::vector<Occurrence> occurrences;  // in the order of the lines

private:
    std::uint32_t EntryHash(std::uint32_t section, std::string_view name) const;

    SettingsHashSlots m_sectionSlots;
    SettingsHashSlots m_entrySlots;
};

}  // namespace zonero
