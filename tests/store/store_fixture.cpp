/*
 * Gives each StoreTest user folders that are isolated from the real home and a fresh temporary
 * root. The store file's path lies inside a "Feldane Software" folder that is not created in
 * advance. The helpers write and read the file's raw bytes and count temporary files left in that
 * folder. TearDown resets the optional, which ends the TemporaryFolder.
 */
#include "tests/store/store_fixture.h"

#include <fstream>
#include <iterator>

#include "tests/support/isolated_home.h"

namespace zonero::test {

void StoreTest::SetUp() {
    // IsolateUserDirs is called first so that nothing reached during the test can touch the real
    // user's files.
    IsolateUserDirs();
    m_temporary.emplace("zonero-store");
    m_root = m_temporary->Path();
    m_folder = m_root / "Feldane Software";
    m_file = m_folder / "Zonero.conf";
}

void StoreTest::TearDown() {
    m_temporary.reset();
}

void StoreTest::WriteFileBytes(std::string_view bytes) const {
    // The folder has to be created here because the fixture leaves it absent.
    std::filesystem::create_directories(m_folder);
    // Binary mode with truncation writes the bytes exactly, with no line-ending translation.
    std::ofstream out(m_file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string StoreTest::FileBytes() const {
    std::ifstream in(m_file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int StoreTest::TemporaryFileCount() const {
    int count = 0;
    std::error_code error;
    // The error_code overload makes a missing folder give an empty loop and a count of 0 instead
    // of an exception.
    for (const auto& item : std::filesystem::directory_iterator(m_folder, error)) {
        if (item.path().filename().string().starts_with(".Zonero.conf.")) {
            ++count;
        }
    }
    return count;
}

}  // namespace zonero::test
