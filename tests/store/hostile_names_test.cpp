/*
 * Checks that any value, and any section or entry name, survives a write and a read unchanged and
 * reaches no other entry. It also checks that writes which cannot be stored fail without touching
 * the file. SetUp first builds a small baseline file: a last user, a width and one high score. It
 * keeps that file both as a parsed map and as raw bytes. Each case probes one write, removes the
 * probe from the parsed result and compares the rest with the baseline map. Cases that add names
 * restore the baseline bytes afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "store/high_score_table.h"
#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_map.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using namespace std::string_literals;

class HostileNamesTest : public StoreTest {
protected:
    // The high score entry fills the "Names" and "Scores" sections, so the baseline already has
    // several sections for a stray write to damage.
    void SetUp() override {
        StoreTest::SetUp();
        const SettingsStore store = Store();
        test::WriteSetting(store, "Settings", "LastUser", "Alice");
        test::WriteSetting(store, "Settings", "Width", 700);
        EnterHighScore(store, "Alice", 5);
        m_baseline = AsMap(store.Snapshot());
        m_baselineBytes = FileBytes();
    }

    // Parsed baseline, compared after the probed entry has been removed.
    SettingsMap m_baseline;
    // Raw baseline bytes: used to restore the file between cases and to prove that a failed write
    // changed nothing.
    std::string m_baselineBytes;
};

TEST_F(HostileNamesTest, AnyValueRoundTripsAndTouchesNothingElse) {
    // Values shaped like newlines, section headers, injected entries, quotes, comment markers,
    // escapes, shell variables, control bytes, multibyte UTF-8, leading odd spaces, the empty
    // string and more than a mebibyte.
    const std::string values[] = {
        "line1\nline2\n",
        "a=b=c",
        "[Section]",
        "\n[Names]\n0=Mallory\n[Scores]\n0=-99",
        "\"quoted\"",
        "\"",
        " leading and trailing ",
        "\t",
        "back\\slash\\",
        "\\n is not a newline",
        "$HOME ${HOME} %HOME% $(ls)",
        "# not a comment",
        "; nor this",
        "carriage\rreturn\r\n",
        "\x01\x02\x1b[31m\x7f",
        "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB2",
        "\xE3\x80\x80ideographic space first",
        "\xC2\xA0no-break space first",
        "",
        std::string(1 << 20, 'm') + "\nend",
    };
    const SettingsStore store = Store();
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        ASSERT_TRUE(WriteSetting(store, "Settings", "Probe", value));
        EXPECT_EQ(store.GetProfileString("Settings", "Probe", "default"), value);
        auto entries = AsMap(store.Snapshot());
        EXPECT_EQ(entries["Settings"]["Probe"], value);
        // Every case writes to the same "Probe" entry, replacing the one before, so once Probe is
        // removed the map must match the baseline exactly.
        entries["Settings"].erase("Probe");
        EXPECT_EQ(entries, m_baseline);
    }
}

TEST_F(HostileNamesTest, AnyNameRoundTripsAndAddressesNoOtherEntry) {
    struct Case {
        std::string section;
        std::string entry;
    };
    // Names shaped like paths, headers, "key=value", percent escapes, comment markers, tabs, bytes
    // that are not UTF-8, an embedded NUL and 300-byte names. Unlike values, none of these is
    // rejected.
    const Case cases[] = {
        {"Settings/../Names", "0"},
        {"Names/", "/0"},
        {"/Names", "0"},
        {"..", "0"},
        {".", "."},
        {"...", ".."},
        {"Names]\n[Scores", "0"},
        {"[Names]", "0=Mallory"},
        {"Settings", "Width\nLastUser"},
        {"Settings", "!Width"},
        {"!Settings", "Width"},
        {"Settings", " Width "},
        {"Settings ", "Width"},
        {"Settings", "Width="},
        {"Settings", "%57idth"},
        {"%53ettings", "Width"},
        {"Settings", "#Width"},
        {"Settings", ";Width"},
        {"Settings", "\"Width\""},
        {"Settings", "Wid\\th"},
        {"Settings", "$HOME"},
        {"Zo\xC3\xAB", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {"Settings", "Width\t"},
        {"Settings", "\xFF\xFE not UTF-8"},
        {"\x80", "\xC0\xAF"},
        {"Settings", "Wi\0dth"s},
        {"Scores", "0 "},
        {std::string(300, 'S'), std::string(300, '/')},
    };
    const SettingsStore store = Store();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section) + " / " + testing::PrintToString(c.entry));
        ASSERT_TRUE(WriteSetting(store, c.section, c.entry, "hostile"));
        EXPECT_EQ(store.GetProfileString(c.section, c.entry, "default"), "hostile");
        auto entries = AsMap(store.Snapshot());
        // Stored under exactly this name, byte for byte...
        const auto section = entries.find(c.section);
        ASSERT_NE(section, entries.end());
        const auto entry = section->second.find(c.entry);
        ASSERT_NE(entry, section->second.end());
        // Checks that the stored key is byte-identical to the requested name, not some other form
        // of it that still compares equal.
        EXPECT_EQ(entry->first, c.entry);
        EXPECT_EQ(entry->second, "hostile");
        // ...and nothing else changed.
        section->second.erase(entry);
        // A probe that created a new section leaves it empty once the entry is removed, so empty
        // sections are dropped before comparing.
        std::erase_if(entries, [](const auto& s) { return s.second.empty(); });
        EXPECT_EQ(entries, m_baseline);
        // Restoring the baseline bytes keeps each case from seeing names written by earlier cases.
        WriteFileBytes(m_baselineBytes);
    }
    // The file holds the baseline bytes again, so no injected "Mallory" name or value is left
    // anywhere.
    EXPECT_THAT(FileBytes(), Not(HasSubstr("Mallory")));
}

TEST_F(HostileNamesTest, UnstorableWritesFailAndLeaveTheFileAsItWas) {
    struct Case {
        const char* what;
        std::string section;
        std::string entry;
        std::string value;
    };
    // Values must be well-formed UTF-8 without NUL: bad bytes, overlong forms, surrogates, code
    // points past U+10FFFF and cut-off sequences are all refused. An empty entry name is refused
    // as well.
    const Case cases[] = {
        {"value not UTF-8", "Settings", "LastUser", "Zo\xEB"},
        {"value with an overlong form", "Settings", "LastUser", "\xC0\xAF"},
        {"value with a surrogate", "Settings", "LastUser", "\xED\xA0\x80"},
        {"value past U+10FFFF", "Settings", "LastUser", "\xF4\x90\x80\x80"},
        {"value cut short", "Settings", "LastUser", "ab\xE6\x97"},
        {"value with NUL", "Settings", "LastUser", "Al\0ice"s},
        {"empty entry", "Settings", "", "x"},
    };
    const SettingsStore store = Store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(WriteSetting(store, c.section, c.entry, c.value));
        EXPECT_EQ(FileBytes(), m_baselineBytes);
        // A refused write also leaves no temporary file beside the settings file.
        EXPECT_EQ(TemporaryFileCount(), 0);
    }
    // A high score whose name is not UTF-8 is refused in the same way, and the table stays as it
    // was.
    EXPECT_FALSE(EnterHighScore(store, "Zo\xEB", 1));
    EXPECT_EQ(FileBytes(), m_baselineBytes);
    // An empty section name finds no section, so the read returns its default even though
    // "Settings" holds LastUser.
    EXPECT_EQ(store.GetProfileString("", "LastUser", "default"), "default");
}

}  // namespace
}  // namespace zonero::test
