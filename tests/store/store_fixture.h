#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/settings_store.h"
#include "tests/support/temporary_folder.h"

namespace zonero::test {

// A fresh folder per test with the store file inside a not yet existing
// "Feldane Software" folder, as on a first run.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SettingsStore Store() const { return SettingsStore(m_file); }
    void WriteFileBytes(std::string_view bytes) const;
    std::string FileBytes() const;
    // Temporary files of the store's writers left in the folder.
    int TemporaryFileCount() const;

    std::optional<TemporaryFolder> m_temporary;
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
};

}  // namespace zonero::test
