// The settings file is wxFileConfig's format, and files written by hand or by older
// versions were read through wxFileConfig itself. Whatever the store reads from a text,
// and whatever it writes, must read the same through wxFileConfig.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "store/settings_entries.h"
#include "store/settings_file_format.h"
#include "store/settings_name_codec.h"
#include "tests/support/settings_map.h"
#include "text/wx_utf8.h"

namespace zonero {
namespace {

using test::AsMap;
using test::SettingsMap;

// wxFileConfig's stream constructor converts one byte past what it read, from its own
// buffer; every read zeroes the rest of that buffer so that the byte is a NUL.
class BytesInputStream final : public wxInputStream {
public:
    explicit BytesInputStream(std::string_view bytes) : m_rest(bytes) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        const size_t count = std::min(size, m_rest.size());
        std::memcpy(buffer, m_rest.data(), count);
        std::memset(static_cast<char*>(buffer) + count, 0, size - count);
        m_rest.remove_prefix(count);
        m_lasterror = count == 0 ? wxSTREAM_EOF : wxSTREAM_NO_ERROR;
        return count;
    }

private:
    std::string_view m_rest;
};

void CollectGroup(wxFileConfig& config, const wxString& group, const std::string& section,
                  SettingsMap& entries) {
    config.SetPath(group);
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more;
         more = config.GetNextEntry(name, index)) {
        wxString value;
        if (name.empty() || name.Find('/') != wxNOT_FOUND || !config.Read(name, &value)) {
            continue;
        }
        entries[section].try_emplace(DecodeSettingsName(Utf8FromWx(name)), Utf8FromWx(value));
    }
    std::vector<wxString> subgroups;
    for (bool more = config.GetFirstGroup(name, index); more;
         more = config.GetNextGroup(name, index)) {
        subgroups.push_back(name);
    }
    for (const wxString& subgroup : subgroups) {
        const std::string part = DecodeSettingsName(Utf8FromWx(subgroup));
        CollectGroup(config, group == "/" ? "/" + subgroup : group + "/" + subgroup,
                     section.empty() ? part : section + "/" + part, entries);
    }
}

// What wxFileConfig reads from `text` (UTF-8): its groups as sections, each part
// decoded, as the store reads them.
SettingsMap ReadThroughWx(std::string_view text) {
    const wxLogNull quiet;
    const wxAssertHandler_t previous = wxSetAssertHandler(nullptr);
    BytesInputStream stream(text);
    wxFileConfig config(stream, wxConvUTF8);
    config.SetExpandEnvVars(false);
    SettingsMap entries;
    CollectGroup(config, "/", "", entries);
    wxSetAssertHandler(previous);
    return entries;
}

// Equal entries, with names that may differ in ASCII case: wxFileConfig spells a group
// as the first line that made it, "[a/b]" making "a" too, which the store does not keep
// track of, and names match regardless of case anyway.
bool SameEntries(const SettingsMap& a, const SettingsMap& b) {
    const auto sameName = [](std::string_view x, std::string_view y) {
        return !SettingsNameLess{}(x, y) && !SettingsNameLess{}(y, x);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& s, const auto& t) {
        return sameName(s.first, t.first) &&
               std::equal(s.second.begin(), s.second.end(), t.second.begin(), t.second.end(),
                          [&](const auto& e, const auto& f) {
                              return sameName(e.first, f.first) && e.second == f.second;
                          });
    });
}

template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Lines on and just off the form the program writes: blanks, escapes, quotes, comments,
// nested and odd group paths, CR LF, names in other cases. Two spellings of one name
// ("%41" and "A") are left out: wxFileConfig then reads the one that sorts first, the
// store the later one, as for any name written twice.
std::string SmallText(std::mt19937& random) {
    static const std::vector<std::string> names = {
        "Width", "width", "A",   "%42", "x%2Fy", ".x",       "Name",     "0",      "9",
        "É",     "a b",   "a/b", "",    "(*)",   "@-_.",     "Settings", "a/../A", "a//b",
        "x\\y",  " D ",   "$V",  "a\\", "a\\]",  "../Name2", "/C"};
    static const std::vector<std::string> values = {
        "1",          "",    "a b", " lead",  "trail ", "x;y",     "#z",    "q\"uote",
        "\"quoted\"", "é",   "a=b", "tab\t",  "\\n",    "-7",      "$HOME", "b\\\\s",
        "\"a\" b",    "\\x", "\\",  "\"open", "in\"\"", "\"\\\"\""};
    std::string text;
    for (int i = std::uniform_int_distribution(0, 8)(random); i > 0; --i) {
        switch (std::uniform_int_distribution(0, 11)(random)) {
            case 0:
            case 1:
                text += "[" + Pick(random, names) + "]\n";
                break;
            case 2:
                text += "; comment\n";
                break;
            case 3:
                text += "#" + Pick(random, values) + "\n";
                break;
            case 4:
                text += "\n";
                break;
            case 5:
                text += "[" + Pick(random, names) + "] ; c\n";
                break;
            case 6:
                text += "  " + Pick(random, names) + "=" + Pick(random, values) + "\n";
                break;
            case 7:
                text += Pick(random, names) + " = " + Pick(random, values) + "\r\n";
                break;
            default:
                text += Pick(random, names) + "=" + Pick(random, values) + "\n";
        }
    }
    if (std::uniform_int_distribution(0, 4)(random) == 0 && !text.empty()) {
        text.pop_back();
    }
    return text;
}

TEST(WxAgreementTest, ReadsWhatWxFileConfigReads) {
    std::mt19937 random(20241217);
    for (int round = 0; round < 4000; ++round) {
        const std::string text = SmallText(random);
        const SettingsEntries parsed(std::make_shared<const std::string>(text));
        const auto read = AsMap(parsed);
        ASSERT_TRUE(SameEntries(read, ReadThroughWx(text)))
            << "text:\n"
            << text << "\nread: " << testing::PrintToString(read)
            << "\nwxFileConfig: " << testing::PrintToString(ReadThroughWx(text));
        // AsMap reads the lines in one plain pass; the store gathers a section when it is
        // asked for, and must find the same entries, no more.
        for (const auto& [section, named] : read) {
            const auto& gathered = parsed.Reading().SectionNamed(section);
            ASSERT_EQ(gathered.entries.size(), named.size()) << "text:\n" << text;
            for (const auto& [name, value] : named) {
                const auto e = gathered.Find(name);
                ASSERT_TRUE(e.has_value()) << name << " in text:\n" << text;
                EXPECT_EQ(UnescapeValue(gathered.entries[*e].value), value) << text;
            }
        }
    }
}

// Whatever is written from a text, for whatever change, reads through wxFileConfig as
// exactly the entries asked for, and the text's comments stay.
TEST(WxAgreementTest, RewrittenTextsReadThroughWxFileConfigAsAskedFor) {
    const std::vector<std::string> sections = {"Settings", "settings", "Names", "a/b", "", "New"};
    const std::vector<std::string> names = {"Width", "width", "0",   "9",   "LastUser", "a b",
                                            ".dot",  "x/y",   "New", "!no", "%41",      "\\"};
    const std::vector<std::string> values = {"1",      "",    "Alice Smith", " lead", "q\"",
                                             "\"q\"",  "é",   "-3",          "a\\b",  "two\nlines",
                                             "\tTab ", "$V ", "\r"};
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = "; kept comment\n" + SmallText(random);
        auto wanted = SettingsEntries(std::make_shared<const std::string>(text));
        for (int change = std::uniform_int_distribution(0, 4)(random); change > 0; --change) {
            switch (std::uniform_int_distribution(0, 1)(random)) {
                case 0:
                    wanted.Set(Pick(random, sections), Pick(random, names), Pick(random, values));
                    break;
                default:
                    for (const auto& [section, entries] : AsMap(wanted)) {
                        for (const auto& [entry, value] : entries) {
                            wanted.Set(section, entry, Pick(random, values));
                        }
                    }
            }
        }
        ASSERT_TRUE(CanStore(wanted)) << text;
        const std::string rewritten = RewriteSettingsText(wanted);
        ASSERT_TRUE(SameEntries(ReadThroughWx(rewritten), AsMap(wanted)))
            << "from:\n"
            << text << "to:\n"
            << rewritten << "\nwxFileConfig: " << testing::PrintToString(ReadThroughWx(rewritten));
        EXPECT_EQ(rewritten.rfind("; kept comment\n", 0), 0U) << rewritten;
    }
}

}  // namespace
}  // namespace zonero
