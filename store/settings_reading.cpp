#include "store/settings_reading.h"

#include <algorithm>

#include "base/utf8_text.h"
#include "store/settings_file_format.h"

namespace zonero {

namespace {

const SettingsReading::LineVisit kNoVisit = [](std::size_t, std::uint32_t) {};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls `visit` with each run of lines of one section: those after a header up to the next
// one. The first is the top of the file, before any header, with no header text.
// Looks only at a '[' that starts a line: every other line costs a jump over it, and no
// step looks back past blanks, so the work grows with the text alone. Nothing is kept:
// the program asks for a handful of sections, and a pass costs less than an index of
// a million headers would.
template <typename Visit>  // (std::optional<std::string_view> header, begin, end)
void ForEachBlock(std::string_view text, const Visit& visit) {
    std::optional<std::string_view> header;
    std::size_t block = 0;
    for (std::size_t open = text.find('['); open != std::string_view::npos;
         open = text.find('[', open + 1)) {
        // Past the blanks before it; npos + 1 is the start of the text.
        const std::size_t begin = open == 0 ? 0 : text.find_last_not_of(" \t\v\f", open - 1) + 1;
        const std::size_t close = begin > 0 && text[begin - 1] != '\n' && text[begin - 1] != '\r'
                                      ? std::string_view::npos
                                      : HeaderClose(text, open);
        // A section opened again and again by the same header is one run of lines.
        if (close != std::string_view::npos &&
            (!header || *header != text.substr(open + 1, close - open - 1))) {
            visit(header, block, begin);
            header = text.substr(open + 1, close - open - 1);
            block = begin;
        }
    }
    visit(header, block, text.size());
}

}  // namespace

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
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDULL;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(hash ^ (hash >> 33));
}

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
    while (m_slots[i].index != kEmpty) {
        i = (i + 1) & Mask();
    }
    m_slots[i] = {hash, index};
    ++m_count;
}

std::optional<std::uint32_t> SettingsReading::Section::Find(std::string_view name) const {
    return slots.Find(SettingsNameHash(name),
                      [&](std::uint32_t e) { return SameSettingsName(entries[e].name, name); });
}

SettingsReading::SettingsReading(std::shared_ptr<const std::string> bytes)
    : m_bytes(std::move(bytes)), m_text(*m_bytes) {
    m_text.remove_prefix(m_text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (!IsUtf8Text(m_text)) {
        m_bytes = std::make_shared<const std::string>(RepairUtf8(m_text));
        m_text = *m_bytes;
    }
}

void SettingsReading::GatherLines(Section& section, std::size_t begin, std::size_t end, bool top,
                                  const LineVisit& visit) const {
    // The top of the file always has a place, before the first header.
    if (top) {
        section.end = 0;
    }
    SettingsLines lines(m_text.substr(begin, end - begin));
    std::string_view line;
    while (lines.Next(line)) {
        const auto at = static_cast<std::size_t>(line.data() - m_text.data());
        const std::size_t next = std::min<std::size_t>(begin + lines.Offset(), end);
        SettingsLine read = ReadSettingsLine(line);
        // New entries at the top go after the comments that open the file.
        if (top || read.kind != SettingsLine::Kind::kOther) {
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
            section.entries[*e].value = read.text;
        } else {
            e = static_cast<std::uint32_t>(section.entries.size());
            section.entries.push_back({std::move(read.name), read.text});
            section.slots.Insert(hash, *e);
        }
        visit(at, *e);
    }
}

SettingsReading::Section SettingsReading::Gather(std::string_view name,
                                                 const LineVisit& visit) const {
    Section section;
    ForEachBlock(m_text,
                 [&](std::optional<std::string_view> header, std::size_t begin, std::size_t end) {
                     const auto decoded = header ? DecodedSection(*header) : std::nullopt;
                     if (SameSettingsName(decoded ? *decoded : header.value_or(""), name)) {
                         GatherLines(section, begin, end, !header, visit);
                     }
                 });
    return section;
}

const SettingsReading::Section& SettingsReading::SectionNamed(std::string_view name) const {
    const std::lock_guard lock(m_mutex);
    for (const auto& [gathered, section] : m_gathered) {
        if (SameSettingsName(gathered, name)) {
            return *section;
        }
    }
    m_gathered.emplace_back(name, std::make_unique<const Section>(Gather(name, kNoVisit)));
    return *m_gathered.back().second;
}

}  // namespace zonero
