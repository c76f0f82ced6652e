/*
 * Indexes one settings text so sections can be found without regard to ASCII case. The constructor
 * makes one pass and records only headers, as blocks that hold a name hash, the name's place in
 * m_names and the offset of the header. Block 0 is the top of the file, named "". SectionNamed
 * gathers every block of one name into a Section of entries, hash slots, entry lines and an
 * insertion point, and caches it. AllSections gathers all names at once. Comparison, ordering and
 * hashing lower only ASCII letters, so the three agree.
 */
#include "store/settings_index.h"

#include <algorithm>

#include "base/utf8_text.h"
#include "store/settings_file_format.h"

namespace zonero {

namespace {

using store::ReadSettingsLine;
using store::SettingsLine;
using store::SettingsLines;

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Example: "abc" against "ABD" compares 'c' with 'd' and is less; "ab" against "AB" differs only
// in case and falls to the sizes, so it is not less.
bool SettingsNameLess::operator()(std::string_view a, std::string_view b) const {
    // Every reading of a large file makes millions of these: equal bytes are skipped
    // without lowering them.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) {
            const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
            const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
            if (x != y) {
                return x < y;
            }
        }
    }
    return a.size() < b.size();
}

bool SameSettingsName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return x == y || AsciiLower(x) == AsciiLower(y);
           });
}

// FNV-1a over the lowered bytes, so that names equal without regard to case hash alike;
// mixed at the end, as its low bits, which pick the slot, are poor for short names.
std::uint32_t SettingsNameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ULL;
    }
    // The shifts fold the high bits into the low 32 bits that are returned.
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDULL;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(hash ^ (hash >> 33));
}

// The table stays at most half full and its size is a power of two (16, then doubling), so Mask
// works. Example: with 8 entries in 16 slots, the ninth insert sees 18 > 16 and rebuilds at 32.
// Duplicates are not checked here, so callers Find first.
void SettingsHashSlots::Insert(std::uint32_t hash, std::uint32_t index) {
    if (2 * (m_count + 1) > m_slots.size()) {
        std::vector<Slot> old(std::max<std::size_t>(16, 2 * m_slots.size()));
        old.swap(m_slots);
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.index != kEmpty) {
                Insert(slot.hash, slot.index);
            }
        }
    }
    std::size_t i = hash & Mask();
    // This always ends, because at least half the slots are empty.
    while (m_slots[i].index != kEmpty) {
        i = (i + 1) & Mask();
    }
    m_slots[i] = {hash, index};
    ++m_count;
}

std::optional<std::uint32_t> SettingsIndex::Section::Find(std::string_view name) const {
    return slots.Find(SettingsNameHash(name),
                      [&](std::uint32_t e) { return SameSettingsName(entries[e].name, name); });
}

// One pass that looks only at headers; no step looks back, so the work grows with the
// text alone.
SettingsIndex::SettingsIndex(std::shared_ptr<const std::string> bytes)
    : m_bytes(std::move(bytes)), m_text(*m_bytes) {
    // The mark is dropped, so every offset counts from the text after it.
    m_text.remove_prefix(m_text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (!IsUtf8Text(m_text)) {
        // After repair, m_bytes owns the repaired text, and all offsets refer to it.
        m_bytes = std::make_shared<const std::string>(RepairUtf8(m_text));
        m_text = *m_bytes;
    }
    m_blocks.push_back({SettingsNameHash(""), 0, 0, 0});
    SettingsLines lines(m_text);
    std::string_view line;
    while (lines.Next(line)) {
        // Only lines whose first non-blank character is '[' are parsed at all.
        const std::size_t first = line.find_first_not_of(" \t\n\v\f\r");
        const SettingsLine read = first == std::string_view::npos || line[first] != '['
                                      ? SettingsLine{}
                                      : ReadSettingsLine(line);
        if (read.kind != SettingsLine::Kind::kHeader) {
            continue;
        }
        // A section opened again and again shares the name its last header stored.
        Block block = m_blocks.back();
        // The match is exact, so "[a]" after "[A]" stores its name again.
        if (NameOf(block) != read.section) {
            block = {SettingsNameHash(read.section), static_cast<std::uint32_t>(m_names.size()),
                     static_cast<std::uint32_t>(read.section.size()), 0};
            m_names += read.section;
        }
        // A block runs from its header line up to the next block's header.
        block.begin = static_cast<std::uint32_t>(line.data() - m_text.data());
        m_blocks.push_back(block);
    }
}

std::string_view SettingsIndex::NameOf(const Block& block) const {
    return std::string_view(m_names).substr(block.nameAt, block.nameSize);
}

SettingsIndex::Section SettingsIndex::Gather(const std::vector<std::uint32_t>& blocks) const {
    Section section;
    // The top of the file always has a place, before the first header.
    if (!blocks.empty() && blocks.front() == 0) {
        // With nothing else in the file, new top entries still go at offset 0.
        section.end = 0;
    }
    for (const std::uint32_t b : blocks) {
        const std::size_t begin = m_blocks[b].begin;
        const std::size_t end = b + 1 < m_blocks.size() ? m_blocks[b + 1].begin : m_text.size();
        SettingsLines lines(std::string_view(m_text).substr(begin, end - begin));
        std::string_view line;
        // Every block but the top starts with its header line.
        for (bool header = b != 0; lines.Next(line); header = false) {
            const auto at = static_cast<std::size_t>(line.data() - m_text.data());
            const std::size_t next = std::min<std::size_t>(begin + lines.Offset(), end);
            if (header) {
                section.end = next;
                continue;
            }
            SettingsLine read = ReadSettingsLine(line);
            // New entries at the top go after the comments that open the file.
            if (b == 0 || read.kind == SettingsLine::Kind::kEntry) {
                // Elsewhere only entry lines move the point, so new entries go before trailing
                // comments and blank lines.
                section.end = next;
            }
            if (read.name.empty()) {
                continue;
            }
            const std::uint32_t hash = SettingsNameHash(read.name);
            auto e = section.slots.Find(hash, [&](std::uint32_t i) {
                return SameSettingsName(section.entries[i].name, read.name);
            });
            if (e) {
                // A later line of the same name replaces the value. Each line is still recorded in
                // lines, so a rewrite edits them all.
                section.entries[*e].value = read.text;
            } else {
                e = static_cast<std::uint32_t>(section.entries.size());
                section.entries.push_back({std::move(read.name), read.text});
                section.slots.Insert(hash, *e);
            }
            section.lines.emplace_back(at, *e);
        }
    }
    return section;
}

const SettingsIndex::Section& SettingsIndex::SectionNamed(std::string_view name) const {
    // Caching changes state in a const method, so it is guarded. Sections live behind unique_ptr,
    // so returned references survive later additions to the cache.
    const std::lock_guard lock(m_mutex);
    for (const auto& [gathered, section] : m_gathered) {
        if (SameSettingsName(gathered, name)) {
            return *section;
        }
    }
    const std::uint32_t hash = SettingsNameHash(name);
    std::vector<std::uint32_t> blocks;
    for (std::uint32_t b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks[b].hash == hash && SameSettingsName(NameOf(m_blocks[b]), name)) {
            // When no block matches, Gather gives an empty Section with no end, and new entries
            // then go after a new header.
            blocks.push_back(b);
        }
    }
    m_gathered.emplace_back(name, std::make_unique<const Section>(Gather(blocks)));
    return *m_gathered.back().second;
}

// Groups blocks by name in order of first appearance. The first block's spelling names each group.
// Nothing is cached or locked here.
std::vector<std::pair<std::string, SettingsIndex::Section>> SettingsIndex::AllSections() const {
    SettingsHashSlots named;
    std::vector<std::pair<std::string_view, std::vector<std::uint32_t>>> groups;
    for (std::uint32_t b = 0; b < m_blocks.size(); ++b) {
        const std::string_view name = NameOf(m_blocks[b]);
        auto g = named.Find(m_blocks[b].hash, [&](std::uint32_t i) {
            return SameSettingsName(groups[i].first, name);
        });
        if (!g) {
            g = static_cast<std::uint32_t>(groups.size());
            groups.emplace_back(name, std::vector<std::uint32_t>{});
            named.Insert(m_blocks[b].hash, *g);
        }
        groups[*g].second.push_back(b);
    }
    std::vector<std::pair<std::string, Section>> sections;
    for (const auto& [name, blocks] : groups) {
        sections.emplace_back(name, Gather(blocks));
    }
    return sections;
}

}  // namespace zonero
