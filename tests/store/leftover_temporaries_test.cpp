// What a settings write does with files beside the settings file that look like its own
// temporary files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/atomic_file.h"
#include "store/settings_store.h"
#include "tests/store/store_fixture.h"
#include "tests/support/killed_writer.h"
#include "tests/support/settings_writes.h"

namespace zonero::test {
namespace {

using LeftoverTemporariesTest = StoreTest;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A write removes what a killed writer left, and nothing of the user's, even a file
// named as temporary files were named before.
TEST_F(LeftoverTemporariesTest, AWriteRemovesOnlyWhatAKilledWriterLeft) {
    const SettingsStore store = Store();
    ASSERT_TRUE(test::WriteSetting(store, "Settings", "Width", 700));
    KillAWriterMidWrite(m_file);
    ASSERT_EQ(TemporaryFileCount(), 1);
    const std::filesystem::path users = m_folder / ".Zonero.conf.tmp-AAAAAA";
    std::ofstream(users) << "the user's own";

    ASSERT_TRUE(test::WriteSetting(store, "Settings", "Height", 500));
    EXPECT_EQ(Bytes(users), "the user's own");
    EXPECT_EQ(TemporaryFileCount(), 1) << "only the user's file is left";
    EXPECT_EQ(store.GetProfileInt("Settings", "Width", 0), 700);
    EXPECT_EQ(store.GetProfileInt("Settings", "Height", 0), 500);
}

}  // namespace
}  // namespace zonero::test
