#include "store/settings_store.h"

#include <optional>
#include <utility>

#include "base/atomic_file.h"
#include "store/settings_file_format.h"
#include "store/store_files.h"

namespace {

using namespace zonero;
using namespace zonero::store;

// A transaction holds the lock; a write from inside it would wait for itself forever.
thread_local bool t_bInTransaction = false;

class CTransactionMark {
public:
    CTransactionMark() { t_bInTransaction = true; }
    ~CTransactionMark() { t_bInTransaction = false; }
    CTransactionMark(const CTransactionMark&) = delete;
    CTransactionMark& operator=(const CTransactionMark&) = delete;
};

std::optional<CSettingsStore>& RootedStore() {
    static std::optional<CSettingsStore> s_store;
    return s_store;
}

}  // namespace

CSettingsStore::CSettingsStore(std::filesystem::path file) : m_path(std::move(file)) {}

std::filesystem::path CSettingsStore::LockPath() const {
    auto lock = m_path;
    lock += ".lock";
    return lock;
}

CSettingsStore::Entries CSettingsStore::Snapshot() const {
    const auto bytes = ReadSettingsFile(m_path);
    return bytes ? ParseSettingsText(*bytes) : Entries{};
}

bool CSettingsStore::Transact(const std::function<void(Entries&)>& change) const {
    if (t_bInTransaction) {
        return false;
    }
    const CTransactionMark mark;
    const auto folder = m_path.parent_path();
    if (!folder.empty() && !MakeFolder(folder)) {
        return false;
    }
    const FileDescriptor lock = LockExclusively(LockPath());
    if (!lock.IsOpen()) {
        return false;
    }
    // A file that is there but cannot be read must not be replaced by one that lacks
    // its entries.
    const auto oldBytes = ReadSettingsFile(m_path);
    if (!oldBytes) {
        return false;
    }
    const Entries before = ParseSettingsText(*oldBytes);
    Entries after = before;
    change(after);
    std::erase_if(after, [](const auto& section) { return section.second.empty(); });
    if (!CanStore(after)) {
        return false;
    }
    if (after == before) {
        return true;
    }
    const auto newBytes = RewriteSettingsText(*oldBytes, after);
    if (!newBytes) {
        return false;
    }
    RemoveStaleTemporaries(m_path);
    return ReplaceFileAtomically(m_path, *newBytes, 0600) == 0;
}

int CSettingsStore::GetProfileInt(std::string_view section, std::string_view entry,
                                  int nDefault) const {
    return ReadProfileInt(Snapshot(), section, entry, nDefault);
}

std::string CSettingsStore::GetProfileString(std::string_view section, std::string_view entry,
                                             std::string_view strDefault) const {
    return ReadProfileString(Snapshot(), section, entry, strDefault);
}

bool CSettingsStore::WriteProfileInt(std::string_view section, std::string_view entry,
                                     int nValue) const {
    if (section.empty() || entry.empty()) {
        return false;
    }
    return Transact([&](Entries& entries) { SetProfileInt(entries, section, entry, nValue); });
}

bool CSettingsStore::WriteProfileString(std::string_view section, std::string_view entry,
                                        std::string_view strValue) const {
    if (section.empty() || entry.empty()) {
        return false;
    }
    return Transact([&](Entries& entries) { SetProfileString(entries, section, entry, strValue); });
}

void RootSettingsStore(std::filesystem::path file) {
    auto& store = RootedStore();
    if (store) {
        *store = CSettingsStore(std::move(file));
    } else {
        store.emplace(std::move(file));
    }
}

const CSettingsStore& Profile() {
    auto& store = RootedStore();
    if (!store) {
        store.emplace(CSettingsStore::DefaultPath());
    }
    return *store;
}
