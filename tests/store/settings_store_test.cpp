/*
 * Tests SettingsStore against a fixture where the settings folder does not yet exist, as on a
 * first run. Reads return their defaults and create nothing. Writes create a private folder and a
 * plain text file in wxFileConfig form. The tests also cover a file edited behind the store's
 * back, names that differ only in case, transactions, and hand edits that must survive a rewrite.
 * A table of texts pins down where a new entry is inserted, and a second table pins down which
 * strings ParseProfileInt accepts as integers.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/log.h>

#include <memory>
#include <string>

#include "store/profile_keys.h"
#include "store/settings_file_format.h"
#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_map.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using ::testing::HasSubstr;

TEST_F(StoreTest, FirstRunReadsEveryDefaultAndCreatesNothing) {
    const SettingsStore store = Store();
    EXPECT_EQ(store.GetProfileInt(kSettingsSection, "Width", 582), 582);
    EXPECT_EQ(store.GetProfileInt(kSettingsSection, "Height", 451), 451);
    EXPECT_EQ(store.GetProfileInt(kSettingsSection, "Maximized", 0), 0);
    EXPECT_EQ(store.GetProfileInt(kSettingsSection, "HighlightMode", 1), 1);
    EXPECT_EQ(store.GetProfileString(kSettingsSection, kLastUserKey, "Anonymous"), "Anonymous");
    EXPECT_EQ(store.GetProfileString(kNamesSection, "0", "Nobody"), "Nobody");
    EXPECT_EQ(store.GetProfileInt(kScoresSection, "9", 1000), 1000);
    // Snapshot is empty because there is no file to read.
    EXPECT_TRUE(AsMap(store.Snapshot()).empty());
    EXPECT_FALSE(std::filesystem::exists(m_folder)) << "reads must not create anything";
}

TEST_F(StoreTest, WritesReadBackAndCreateThePrivateFolder) {
    const SettingsStore store = Store();
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
    // A negative value must come back unchanged, so the entry is stored as signed decimal text.
    ASSERT_TRUE(WriteSetting(store, "Settings", "Height", -5));
    ASSERT_TRUE(WriteSetting(store, "Settings", "LastUser", "Alice"));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 700);
    EXPECT_EQ(store.GetProfileInt("Settings", "Height", 451), -5);
    EXPECT_EQ(store.GetProfileString("Settings", "LastUser", "Anonymous"), "Alice");
    // An integer entry read as a string gives its decimal text, and the reverse.
    EXPECT_EQ(store.GetProfileString("Settings", "Width", ""), "700");
    EXPECT_EQ(store.GetProfileInt("Settings", "LastUser", 3), 3);

    struct stat info {};
    ASSERT_EQ(::stat(m_folder.c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits; 0700 means the owner has full access and
    // group and others have none.
    EXPECT_EQ(info.st_mode & 0777U, 0700U);
    // TemporaryFileCount counts names starting with ".Zonero.conf."; zero means successful writes
    // leave no temporary file behind.
    EXPECT_EQ(TemporaryFileCount(), 0);
}

TEST_F(StoreTest, FileIsPlainTextInWxFileConfigForm) {
    const SettingsStore store = Store();
    WriteSetting(store, "Settings", "Width", 700);
    WriteSetting(store, "Settings", "LastUser", "Alice Smith");
    WriteSetting(store, "Names", "0", "Bob");
    // Entries keep their write order, sections appear in the order they were first written, no
    // blanks surround '=', and a value with an inner space is written unquoted.
    EXPECT_EQ(FileBytes(), "[Settings]\nWidth=700\nLastUser=Alice Smith\n[Names]\n0=Bob\n");
}

TEST_F(StoreTest, EveryCallReadsTheFileAnew) {
    const SettingsStore store = Store();
    WriteSetting(store, "Settings", "Width", 700);
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 700);
    // The file is overwritten without the store's knowledge, so reading 640 rather than 700 shows
    // that nothing was cached.
    WriteFileBytes("[Settings]\nWidth=640\n");
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 640);
    // A write starts from what is in the file now, not from anything remembered.
    WriteFileBytes("[Settings]\nWidth=640\nHeight=480\n");
    WriteSetting(store, "Settings", "Maximized", 1);
    // Height was never written through the store; it survives only because the write of Maximized
    // began from the file's current text.
    EXPECT_EQ(store.GetProfileInt("Settings", "Height", 451), 480);
}

TEST_F(StoreTest, NamesMatchWithoutRegardToCase) {
    const SettingsStore store = Store();
    WriteSetting(store, "Settings", "Width", 700);
    // This write differs from the previous one only in case, so it replaces the existing value
    // instead of adding a second section or entry.
    WriteSetting(store, "SETTINGS", "width", 800);
    EXPECT_EQ(store.GetProfileInt("settings", "WIDTH", 582), 800);
    const auto entries = AsMap(store.Snapshot());
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.at("Settings").size(), 1U);
    // The file keeps the first spelling, "[Settings]" and "Width", and only the value changes to
    // 800.
    EXPECT_THAT(FileBytes(), HasSubstr("[Settings]\nWidth=800\n"));
}

TEST_F(StoreTest, HandEditsAndCommentsSurviveAWrite) {
    // The input mixes '#' and ';' comments, blanks around '=', a quoted value with padding, and a
    // second section.
    WriteFileBytes(
        "# my settings\n[Settings]\n; window\nwidth = 640\nLastUser=\"  Zoe  \"\n\n"
        "[Other]\nKeep=me\n");
    const SettingsStore store = Store();
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
    ASSERT_TRUE(WriteSetting(store, "Settings", "Height", 500));
    // Comments, blank lines, order and spelling stay; a rewritten line loses its blanks.
    EXPECT_EQ(FileBytes(),
              "# my settings\n[Settings]\n; window\nwidth=700\nLastUser=\"  Zoe  \"\nHeight=500\n\n"
              "[Other]\nKeep=me\n");
    // Reading strips the quotes but keeps the blanks inside them.
    EXPECT_EQ(store.GetProfileString("Settings", "LastUser", ""), "  Zoe  ");
}

// Where a header stands decides where a new entry goes: after the last header or entry
// line of its section. Lines that only look like headers, and headers that repeat one
// another in a row, are where a reader that looks for headers in place may slip.
TEST(SettingsTextTest, NewEntryGoesAfterTheLastHeaderOrEntryOfItsSection) {
    struct Case {
        const char* what;
        std::string text;
        std::string section;
        std::string expected;
    };
    // Each case gives a label, the input text, the section to receive b=2, and the full expected
    // output. For example, in "lone CR endings" every line comes back ended by LF, and b=2 lands
    // after a=1 and before [T].
    const Case cases[] = {
        {"a header repeated in a row", "[S]\na=1\n[S]\n;c\n", "S", "[S]\na=1\n[S]\nb=2\n;c\n"},
        {"repeated in another spelling", "[S]\na=1\n[s]\n\n", "S", "[S]\na=1\n[s]\nb=2\n\n"},
        {"an unclosed header", "[S]\na=1\n[broken\n;c\n", "S", "[S]\na=1\nb=2\n[broken\n;c\n"},
        {"an escaped bracket", "[S]\na=1\n[S\\]\n;c\n", "S", "[S]\na=1\nb=2\n[S\\]\n;c\n"},
        {"a header after blanks", "[S]\na=1\n \t[T]\nx=1\n[S]\n;c\n", "S",
         "[S]\na=1\n \t[T]\nx=1\n[S]\nb=2\n;c\n"},
        {"brackets in a comment and a value", "[S]\na=1\n; [S]\nk=[S]\n;c\n", "S",
         "[S]\na=1\n; [S]\nk=[S]\nb=2\n;c\n"},
        {"a header after text on its line", "[S]\na=1\nx [S]\n;c\n", "S",
         "[S]\na=1\nb=2\nx [S]\n;c\n"},
        {"lone CR endings", "[S]\ra=1\r[T]\rx=1\r", "S", "[S]\na=1\nb=2\n[T]\nx=1\n"},
        {"CR LF endings", "[T]\r\nx=1\r\n[S]\r\n;c\r\n", "S", "[T]\nx=1\n[S]\nb=2\n;c\n"},
        {"an escaped name", "[a\\]b]\nk=1\n;c\n", "a]b", "[a\\]b]\nk=1\nb=2\n;c\n"},
        {"the top after its comments", "; top\n[S]\n", "", "; top\nb=2\n[S]\n"},
        {"the top opened again", "k=1\n;c\n[]\n;d\n", "", "k=1\n;c\n[]\nb=2\n;d\n"},
        {"a header as the file's first line", "[S]", "S", "[S]\nb=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries are built directly from the text, with no store or file, so only parsing and
        // rewriting are under test.
        auto entries = SettingsEntries(std::make_shared<const std::string>(c.text));
        SetProfileInt(entries, c.section, "b", 2);
        EXPECT_EQ(RewriteSettingsText(entries), c.expected);
    }
}

TEST_F(StoreTest, TransactionSeesAndReplacesTheWholeContent) {
    const SettingsStore store = Store();
    WriteSetting(store, "Scores", "0", 5);
    ASSERT_TRUE(store.Transact([](SettingsEntries& entries) {
        const int n = ReadProfileInt(entries, "Scores", "0", 1000);
        SetProfileInt(entries, "Scores", "0", n + 1);
        entries.Set("Names", "0", "Carol");
    }));
    EXPECT_EQ(store.GetProfileInt("Scores", "0", 1000), 6);
    EXPECT_EQ(store.GetProfileString("Names", "0", "Nobody"), "Carol");
}

TEST_F(StoreTest, WriteInsideATransactionFailsInsteadOfDeadlocking) {
    const SettingsStore store = Store();
    bool nestedResult = true;
    ASSERT_TRUE(store.Transact([&](SettingsEntries& entries) {
        // The nested write returns false instead of waiting on the transaction that encloses it.
        nestedResult = WriteSetting(store, "Settings", "Width", 1);
        SetProfileInt(entries, "Settings", "Height", 2);
    }));
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 582);
    // The nested write failing does not stop the outer transaction's own change from being
    // committed.
    EXPECT_EQ(store.GetProfileInt("Settings", "Height", 451), 2);
}

TEST_F(StoreTest, UnchangedTransactionLeavesTheFileAlone) {
    const SettingsStore store = Store();
    WriteSetting(store, "Settings", "Width", 700);
    struct stat first {};
    ::stat(m_file.c_str(), &first);
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 700));
    struct stat second {};
    ::stat(m_file.c_str(), &second);
    EXPECT_EQ(first.st_ino, second.st_ino) << "an unchanged value must not rewrite the file";
}

TEST(ProfileIntRule, AcceptsDecimal32BitIntegersOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Leading zeros, a single '+' or '-', and surrounding blanks are accepted. Hex, exponents,
    // fractions, doubled signs, inner spaces and values outside 32 bits give nullopt.
    const Case cases[] = {
        {"0", 0},
        {"700", 700},
        {"-5", -5},
        {"+5", 5},
        {"007", 7},
        {" 12\t", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967295", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is printed in quotes so that empty and blank cases can be told apart in a
        // failure message.
        EXPECT_EQ(ParseProfileInt(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace zonero::test
