#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zonero {

// Section and entry names match without regard to ASCII case, as in the registry the
// program was designed for and in wxFileConfig: "Width" and "width" are one entry.
struct SettingsNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

bool SameSettingsName(std::string_view a, std::string_view b);

// Indices with a hash each, looked up by open addressing: a section of many entries
// costs one array, not a node per entry.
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

std::uint32_t SettingsNameHash(std::string_view name);

// One reading of a settings file: its text, and the entries of each section asked for,
// gathered by one pass over the text when the section is first asked for.
class SettingsReading {
public:
    struct Entry {
        std::string name;        // decoded
        std::string_view value;  // as written, in the text
    };
    struct Section {
        // A name that stands twice, in any spelling, has the later value.
        std::vector<Entry> entries;
        // Offset of the line before which a new entry of the section goes: after its last
        // header or entry line. nullopt when the file has no such section.
        std::optional<std::size_t> end;
        SettingsHashSlots slots;

        std::optional<std::uint32_t> Find(std::string_view name) const;
    };

    // A file of valid UTF-8 is read in place, shared with whoever holds its bytes.
    explicit SettingsReading(std::shared_ptr<const std::string> bytes);

    // The text as read: without a byte order mark, bad bytes repaired.
    std::string_view Text() const { return m_text; }
    // Gathered once, then kept.
    const Section& SectionNamed(std::string_view name) const;
    // A pass that gathers the section `name` and calls `visit` with the offset of each
    // line that sets an entry and the entry's index; only a write needs the lines.
    using LineVisit = std::function<void(std::size_t line, std::uint32_t entry)>;
    Section Gather(std::string_view name, const LineVisit& visit) const;

private:
    void GatherLines(Section& section, std::size_t begin, std::size_t end, bool top,
                     const LineVisit& visit) const;

    std::shared_ptr<const std::string> m_bytes;
    std::string_view m_text;
    mutable std::mutex m_mutex;
    mutable std::vector<std::pair<std::string, std::unique_ptr<const Section>>> m_gathered;
};

}  // namespace zonero
