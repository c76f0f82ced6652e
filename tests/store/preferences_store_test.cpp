#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "store/high_score_table.h"
#include "store/preferences_store.h"
#include "tests/store/store_fixture.h"

namespace zonero::test {
namespace {

using PreferencesStoreTest = StoreTest;

TEST_F(PreferencesStoreTest, ReadsEachValueWithItsDefaultAndTheStoredForm) {
    struct Case {
        const char* file;
        Preferences expected;
    };
    Preferences custom;
    custom.swapButtons = true;
    custom.alwaysOnTop = true;
    custom.textMode = true;
    custom.highlightMode = false;
    custom.width = 700;
    custom.height = 500;
    custom.maximized = true;
    custom.resumeGame = true;
    const Case cases[] = {
        {"", Preferences{}},
        {"[Settings]\nSwapButtons=1\nAlwaysOnTop=1\nTextMode=1\nHighlightMode=0\nWidth=700\n"
         "Height=500\nMaximized=1\nResumeGame=1\n",
         custom},
        // Any integer but 0 is yes; what is no integer reads as the default.
        {"[Settings]\nswapbuttons=-5\nAlwaysOnTop=x\nTextMode=\nHighlightMode=0\nWidth=700\n"
         "Height=500\nMaximized=2\n",
         [] {
             Preferences p;
             p.swapButtons = true;
             p.highlightMode = false;
             p.width = 700;
             p.height = 500;
             p.maximized = true;
             return p;
         }()},
    };
    for (const Case& c : cases) {
        WriteFileBytes(c.file);
        EXPECT_EQ(LoadPreferences(Store()), c.expected) << c.file;
    }
}

// Two copies of the program run at once, each changing a different setting; whichever
// closes last must not undo the other's change. The window geometry is each copy's own:
// the last one to close sets it.
TEST_F(PreferencesStoreTest, TwoCopiesClosingInTurnKeepBothChanges) {
    WriteFileBytes("[Settings]\nSwapButtons=0\nTextMode=0\nWidth=600\nHeight=450\n");
    struct Case {
        const char* what;
        std::function<void(Preferences&)> changeA;
        std::function<void(Preferences&)> changeB;
        std::function<bool(const Preferences&)> expect;
    };
    const Case cases[] = {
        {"different settings", [](Preferences& p) { p.swapButtons = true; },
         [](Preferences& p) { p.textMode = true; },
         [](const Preferences& p) { return p.swapButtons && p.textMode; }},
        {"one copy changes nothing", [](Preferences& p) { p.alwaysOnTop = true; },
         [](Preferences&) {}, [](const Preferences& p) { return p.alwaysOnTop; }},
        {"both change the same setting", [](Preferences& p) { p.highlightMode = false; },
         [](Preferences& p) { p.highlightMode = false; },
         [](const Preferences& p) { return !p.highlightMode; }},
    };
    for (const Case& c : cases) {
        const SettingsStore store = Store();
        const Preferences readByA = LoadPreferences(store);
        const Preferences readByB = LoadPreferences(store);
        Preferences nowA = readByA;
        Preferences nowB = readByB;
        c.changeA(nowA);
        c.changeB(nowB);
        nowA.width = 640;
        nowB.width = 800;
        nowB.maximized = true;
        ASSERT_TRUE(SavePreferences(store, readByA, nowA)) << c.what;
        ASSERT_TRUE(SavePreferences(store, readByB, nowB)) << c.what;
        const Preferences stored = LoadPreferences(store);
        EXPECT_TRUE(c.expect(stored)) << c.what;
        EXPECT_EQ(stored.width, 800) << c.what;
        EXPECT_TRUE(stored.maximized) << c.what;
    }
}

TEST_F(PreferencesStoreTest, WritesEverySettingOnAFirstRunAndKeepsTheStoredForm) {
    Preferences now;
    now.swapButtons = true;
    ASSERT_TRUE(SavePreferences(Store(), Preferences{}, now));
    EXPECT_EQ(FileBytes(),
              "[Settings]\nAlwaysOnTop=0\nHeight=451\nHighlightMode=1\nMaximized=0\n"
              "SwapButtons=1\nTextMode=0\nWidth=582\n");
    EXPECT_EQ(LoadPreferences(Store()), now);
}

// The colour symbols came later and are off unless chosen: a file without them, or with a
// value that is no integer, reads as off; a change made in a run is stored and read back,
// and a run that leaves them alone does not add them to the file.
TEST_F(PreferencesStoreTest, ColourSymbolsAreOffUnlessChosenAndStoredWhenChanged) {
    const struct {
        const char* file;
        bool expected;
    } reads[] = {
        {"", false},
        {"[Settings]\nColourSymbols=0\n", false},
        {"[Settings]\nColourSymbols=1\n", true},
        {"[Settings]\ncoloursymbols=1\n", true},
        {"[Settings]\nColourSymbols=-3\n", true},  // any integer but 0 is yes
        {"[Settings]\nColourSymbols=on\n", false},
        {"[Settings]\nColourSymbols=\n", false},
        {"[Settings]\nColourSymbols=1x\n", false},
        {"[Settings]\nColourSymbols=99999999999999999999\n", false},
        {"[Other]\nColourSymbols=1\n", false},
    };
    for (const auto& c : reads) {
        WriteFileBytes(c.file);
        EXPECT_EQ(LoadPreferences(Store()).colourSymbols, c.expected) << c.file;
    }

    const struct {
        const char* file;
        bool now;
        const char* stored;  // the entry as the file holds it afterwards
    } writes[] = {
        {"", true, "ColourSymbols=1\n"},
        {"[Settings]\nColourSymbols=1\n", false, "ColourSymbols=0\n"},
        {"[Settings]\nColourSymbols=on\n", true, "ColourSymbols=1\n"},
        // Unchanged: another copy's value, or a damaged one, stays as it is.
        {"[Settings]\nColourSymbols=1\n", true, "ColourSymbols=1\n"},
        {"[Settings]\nColourSymbols=on\n", false, "ColourSymbols=on\n"},
    };
    for (const auto& c : writes) {
        WriteFileBytes(c.file);
        const Preferences asRead = LoadPreferences(Store());
        Preferences now = asRead;
        now.colourSymbols = c.now;
        ASSERT_TRUE(SavePreferences(Store(), asRead, now)) << c.file;
        EXPECT_NE(FileBytes().find(c.stored), std::string::npos) << c.file << " -> " << FileBytes();
        EXPECT_EQ(LoadPreferences(Store()).colourSymbols, c.now) << c.file;
    }

    // A run with every default leaves the file as it was before the setting existed.
    WriteFileBytes("");
    ASSERT_TRUE(SavePreferences(Store(), Preferences{}, Preferences{}));
    EXPECT_EQ(FileBytes().find("ColourSymbols"), std::string::npos) << FileBytes();
}

// A player who never changes a setting keeps the file's form of before the later flags;
// each later flag enters the file only once it is changed, under its own name.
TEST_F(PreferencesStoreTest, LaterFlagsEnterTheFileOnlyWhenChanged) {
    WriteFileBytes("");
    ASSERT_TRUE(SavePreferences(Store(), Preferences{}, Preferences{}));
    EXPECT_EQ(FileBytes(),
              "[Settings]\nAlwaysOnTop=0\nHeight=451\nHighlightMode=1\nMaximized=0\n"
              "SwapButtons=0\nTextMode=0\nWidth=582\n");
    const std::pair<const char*, bool Preferences::*> later[] = {
        {"ColourSymbols=1\n", &Preferences::colourSymbols},
        {"ResumeGame=1\n", &Preferences::resumeGame},
        {"CluesFixBoard=1\n", &Preferences::cluesFixBoard},
    };
    for (const auto& [entry, flag] : later) {
        WriteFileBytes("");
        Preferences now;
        now.*flag = true;
        ASSERT_TRUE(SavePreferences(Store(), Preferences{}, now)) << entry;
        EXPECT_NE(FileBytes().find(entry), std::string::npos) << FileBytes();
        EXPECT_EQ(LoadPreferences(Store()), now) << entry;
    }
}

// A submitted score and the name offered next time change together or not at all.
TEST_F(PreferencesStoreTest, AScoreAndTheLastUserAreStoredInOneWrite) {
    const SettingsStore store = Store();
    ASSERT_TRUE(EnterHighScore(store, "Alice", 12));
    EXPECT_EQ(ReadHighScores(store)[0], (HighScoreRow{"Alice", 12}));
    EXPECT_EQ(store.GetProfileString("Settings", "LastUser", "Anonymous"), "Alice");

    // A name the store cannot hold fails the whole write: no row, no LastUser.
    const std::string before = FileBytes();
    EXPECT_FALSE(EnterHighScore(store, std::string("Bad\xff", 4), 3));
    EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace zonero::test
