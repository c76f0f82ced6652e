/*
 * Feeds the settings store files of broken, odd or hostile bytes and checks what three known
 * entries read as, each falling back to its default where its line cannot be used. Each case
 * writes the file through the fixture, opens a store and reads the entries. It then writes a probe
 * entry and checks that the write kept every entry the store could read, and that the file it left
 * reads back the same way. Two more tests cover a '!' before a name, and a folder standing where
 * the file belongs, which reads as defaults and refuses writes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/settings_map.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using namespace std::string_literals;

std::string RandomBytes(std::size_t count) {
    // A fixed seed gives the binary case the same bytes on every run, so a failure can be
    // repeated; each byte is drawn from the full 0 to 255 range, NUL included.
    std::mt19937 generator(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(generator));
    }
    return bytes;
}

// What three entries read as from a given file: integer Width (default 582), string
// LastUser (default "Anonymous") and integer Scores/0 (default 1000).
struct Readout {
    int width;
    std::string lastUser;
    int nScore0;

    // Defaulted equality lets EXPECT_EQ compare whole readouts, and the operator<< below lets
    // gtest print both sides when they differ.
    friend bool operator==(const Readout&, const Readout&) = default;
};

std::ostream& operator<<(std::ostream& out, const Readout& r) {
    return out << "{" << r.width << ", \"" << r.lastUser << "\", " << r.nScore0 << "}";
}

// The defaults passed here must match the defaults value in the test below, or every case that
// expects plain defaults would fail.
Readout ReadAll(const SettingsStore& store) {
    return {store.GetProfileInt("Settings", "Width", 582),
            store.GetProfileString("Settings", "LastUser", "Anonymous"),
            store.GetProfileInt("Scores", "0", 1000)};
}

using BadInputTest = StoreTest;

TEST_F(BadInputTest, BadFilesReadAsDefaultsAndALaterWriteKeepsWhatWasReadable) {
    struct Case {
        const char* what;
        std::string bytes;
        Readout expected;
    };
    const Readout defaults{582, "Anonymous", 1000};
    // Each case pairs file bytes with what the three entries should read as. A mixed result shows
    // that a bad line spoils only itself: in "text for an integer", Width falls back to 582 while
    // LastUser still reads Bob. The s suffix on the NUL case makes a std::string that keeps its
    // embedded NUL, where a plain literal would end at it.
    const Case cases[] = {
        {"empty file", "", defaults},
        {"garbage text", "this is not\n}{ a settings file ][\n\\\\\n=\n", defaults},
        {"binary", RandomBytes(64 * 1024), defaults},
        {"text for an integer", "[Settings]\nWidth=wide\nLastUser=Bob\n", {582, "Bob", 1000}},
        {"integers out of range", "[Settings]\nWidth=2147483648\n[Scores]\n0=-2147483649\n",
         defaults},
        {"hex, exponent, trailing junk", "[Settings]\nWidth=0x10\n[Scores]\n0=12abc\n", defaults},
        {"empty values", "[Settings]\nWidth=\nLastUser=\n[Scores]\n0=\n", {582, "", 1000}},
        {"blanks around an integer", "[Settings]\nWidth=   700   \n", {700, "Anonymous", 1000}},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF[Settings]\nWidth=700\n", {700, "Anonymous", 1000}},
        {"a second byte order mark, which starts the first name",
         "\xEF\xBB\xBF\xEF\xBB\xBFWidth=1\n[Settings]\nWidth=700\n",
         {700, "Anonymous", 1000}},
        {"CRLF line ends", "[Settings]\r\nWidth=700\r\nLastUser=Bob\r\n", {700, "Bob", 1000}},
        {"NUL bytes do not hide later lines",
         "[Settings]\nWidth=7\0"
         "00\nLastUser=Bob\n[Scores]\n0=4\n"s,
         {582, "Bob", 4}},
        {"bytes that are not UTF-8 spoil only their own line",
         "[Settings]\nWidth=700\nLastUser=Zo\xEB\n[Scores]\n0=\xFF"
         "3\n[Names]\n0=Al\n",
         {700, "Zo\xEF\xBF\xBD", 1000}},
        {"unterminated group header",
         "[Settings\nWidth=700\n[Scores]\n0=3\n",
         {582, "Anonymous", 3}},
        {"entries without a name",
         "[Settings]\n=x\n\\ =y\n   = z\nWidth=700\n",
         {700, "Anonymous", 1000}},
        {"immutable marker", "[Settings]\n!Width=700\n", {700, "Anonymous", 1000}},
        {"duplicate entries and sections, the last one counts",
         "[Settings]\nWidth=1\n[Scores]\n0=5\n[Settings]\nWidth=2\n",
         {2, "Anonymous", 5}},
        {"lower-case hand edit", "[settings]\nwidth=640\n", {640, "Anonymous", 1000}},
        {"environment variables stay as written",
         "[Settings]\nLastUser=$HOME ${USER} %PATH%\n",
         {582, "$HOME ${USER} %PATH%", 1000}},
        {"unbalanced quotes and a trailing backslash",
         "[Settings]\nLastUser=\"Bob\n[Scores]\n0=\"12\"\n[Names]\n0=x\\\n",
         {582, "Bob", 12}},
        {"nested group",
         "[Settings/Sub]\nWidth=1\n[Settings]\nWidth=700\n",
         {700, "Anonymous", 1000}},
        {"entries before any section belong to none",
         "Width=1\nLastUser=Root\n[Settings]\nLastUser=Bob\n",
         {582, "Bob", 1000}},
        {"one huge line", std::string(512 * 1024, 'q'), defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is in place before the store is made, so the store reads these bytes from the
        // start.
        WriteFileBytes(c.bytes);
        const SettingsStore store = Store();
        EXPECT_EQ(ReadAll(store), c.expected);
        // Every entry the store could read, captured before the probe write so the write can be
        // compared against it.
        const auto before = AsMap(store.Snapshot());
        ASSERT_TRUE(WriteSetting(store, "Settings", "Probe", 1));
        EXPECT_EQ(store.GetProfileInt("Settings", "Probe", 0), 1);
        EXPECT_EQ(ReadAll(store), c.expected);
        auto after = AsMap(store.Snapshot());
        // Taking out the probe, then every section left empty, makes the map comparable to the one
        // from before: operator[] creates a Settings section even where the file had none, and
        // that empty section would otherwise remain.
        after["Settings"].erase("Probe");
        std::erase_if(after, [](const auto& section) { return section.second.empty(); });
        EXPECT_EQ(after, before) << "the write must keep every readable entry";
        // And the file it left is one that reads back the same way.
        ASSERT_TRUE(WriteSetting(store, "Settings", "Probe", 2));
        // This second write starts from the file the first one left, so the readout now checks
        // that file and not the damaged one.
        EXPECT_EQ(ReadAll(store), c.expected);
    }
}

// A '!' before a name does not lock the entry: Width is replaced by the write, and the Height
// entry beside it is kept.
TEST_F(BadInputTest, ImmutableMarkerDoesNotBlockWrites) {
    WriteFileBytes("[Settings]\n!Width=700\nHeight=9\n");
    const SettingsStore store = Store();
    ASSERT_TRUE(WriteSetting(store, "Settings", "Width", 800));
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 800);
    EXPECT_EQ(store.GetProfileInt("Settings", "Height", 451), 9);
}

TEST_F(BadInputTest, UnreadableFileReadsDefaultsAndIsNeverReplaced) {
    // A folder where the file belongs: open succeeds, read fails.
    std::filesystem::create_directories(m_file / "inside");
    const SettingsStore store = Store();
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 582), 582);
    EXPECT_EQ(store.GetProfileString("Settings", "LastUser", "Anonymous"), "Anonymous");
    // The write is refused rather than replacing the unreadable path, and the two checks after it
    // confirm that the folder is untouched and that no temporary file was left.
    EXPECT_FALSE(WriteSetting(store, "Settings", "Width", 700));
    EXPECT_TRUE(std::filesystem::exists(m_file / "inside"));
    EXPECT_EQ(TemporaryFileCount(), 0);
}

}  // namespace
}  // namespace zonero::test
