/*
 * Makes a freshly named folder with mkdtemp and deletes its whole tree on destruction. Before
 * deleting, it gives the owner full rights on each folder inside, so read-only folders cannot stop
 * the removal.
 */
#include "tests/support/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace zonero::test {

TemporaryFolder::TemporaryFolder(std::string_view purpose, const std::filesystem::path& base) {
    const std::filesystem::path parent =
        base.empty() ? std::filesystem::temp_directory_path() : base;
    // mkdtemp replaces the six trailing X characters in place, so the buffer must be writable and
    // must end with them.
    std::string pattern = (parent / purpose).string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // A test may have taken write permission from a folder inside.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Rights are added before increment() descends, so the iterator can then open the folder;
        // symlinks are skipped so that nothing outside the tree is changed.
        if (it->is_directory(error) && !it->is_symlink(error)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    std::filesystem::remove_all(m_path, error);
}

}  // namespace zonero::test
