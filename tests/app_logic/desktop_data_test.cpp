#include "app/desktop_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace zonero {

namespace fs = std::filesystem;

namespace {

// This file is tests/app_logic/desktop_data_test.cpp of the source tree.
const fs::path kDataFolder = fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build embeds every file of data/ that the registration needs; a file added
// elsewhere or missed by the build shows here.
TEST(DesktopDataTest, BuiltInCopiesMatchTheFilesOfData) {
    ASSERT_TRUE(fs::is_directory(kDataFolder)) << kDataFolder;
    std::set<std::string> expected = {"net.feldane.Zonero.desktop", "net.feldane.Zonero.xml"};
    for (const auto& entry : fs::recursive_directory_iterator(kDataFolder / "icons" / "hicolor")) {
        if (entry.is_regular_file()) {
            expected.insert(fs::relative(entry.path(), kDataFolder).string());
        }
    }
    std::set<std::string> embedded;
    for (const auto& file : EmbeddedDesktopFiles()) {
        embedded.insert(std::string(file.path));
        // The desktop entry is built in with its translations merged.
        const fs::path source = file.path == "net.feldane.Zonero.desktop"
                                    ? fs::path(ZONERO_TEST_BUILD_DIR) / "data" / file.path
                                    : kDataFolder / file.path;
        EXPECT_EQ(file.contents, Read(source)) << file.path;
    }
    EXPECT_EQ(embedded, expected);
    EXPECT_EQ(expected.size(), 18u);
    EXPECT_TRUE(EmbeddedDesktopFile("no/such/file").empty());
    EXPECT_NE(EmbeddedDesktopFile("net.feldane.Zonero.desktop").find("\nGenericName[de]="),
              std::string_view::npos);
}

}  // namespace

}  // namespace zonero
