#pragma once

#include <filesystem>
#include <string_view>

namespace zonero::test {

// A fresh folder of its own for one test (mode 0700, under `base`, by default the system's
// temporary folder), removed with everything in it when the object goes, read-only parts
// included.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view purpose = "zonero-test",
                             const std::filesystem::path& base = {});
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return m_path / name;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace zonero::test
