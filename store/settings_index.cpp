#include "store/settings_index.h"

#include <algorithm>

namespace zonero {

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FNV-1a over the lowered bytes, so that names equal without regard to case hash alike.
std::uint32_t NameHash(std::string_view name, std::uint64_t seed) {
    std::uint64_t hash = 14695981039346656037ULL ^ seed;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ULL;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

bool SameSettingsName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return x == y || AsciiLower(x) == AsciiLower(y);
           });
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

std::string_view SettingsIndex::Name(Span span) const {
    return std::string_view(names).substr(span.at, span.size);
}

std::string_view SettingsIndex::Text(Span span) const {
    return std::string_view(text).substr(span.at, span.size);
}

std::uint32_t SettingsIndex::EntryHash(std::uint32_t section, std::string_view name) const {
    return NameHash(name, (section + 1ULL) * 0x9E3779B97F4A7C15ULL);
}

std::optional<std::uint32_t> SettingsIndex::FindSection(std::string_view name) const {
    return m_sectionSlots.Find(NameHash(name, 0), [&](std::uint32_t s) {
        return SameSettingsName(Name(sections[s].name), name);
    });
}

std::optional<std::uint32_t> SettingsIndex::FindEntry(std::uint32_t section,
                                                      std::string_view name) const {
    return m_entrySlots.Find(EntryHash(section, name), [&](std::uint32_t e) {
        return entries[e].section == section && SameSettingsName(Name(entries[e].name), name);
    });
}

std::uint32_t SettingsIndex::AddSection(std::string_view name) {
    if (const auto found = FindSection(name)) {
        return *found;
    }
    const auto s = static_cast<std::uint32_t>(sections.size());
    sections.push_back(
        {{static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(name.size())}});
    names += name;
    m_sectionSlots.Insert(NameHash(name, 0), s);
    return s;
}

void SettingsIndex::AddEntry(std::uint32_t section, std::string_view name, Span value,
                             std::uint32_t line) {
    auto e = FindEntry(section, name);
    if (e) {
        entries[*e].value = value;
    } else {
        e = static_cast<std::uint32_t>(entries.size());
        entries.push_back(
            {section,
             {static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(name.size())},
             value});
        names += name;
        m_entrySlots.Insert(EntryHash(section, name), *e);
    }
    occurrences.push_back({line, *e});
}

}  // namespace zonero
