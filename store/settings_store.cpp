#include "store/settings_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/home_folder.h"
#include "base/regular_file.h"
#include "base/said_once.h"
#include "store/settings_file_format.h"
#include "store/store_files.h"

namespace zonero {

namespace {

// A transaction holds the lock; a write from inside it would wait for itself forever.
thread_local bool t_bInTransaction = false;

class TransactionMark {
public:
    TransactionMark() { t_bInTransaction = true; }
    ~TransactionMark() { t_bInTransaction = false; }
    TransactionMark(const TransactionMark&) = delete;
    TransactionMark& operator=(const TransactionMark&) = delete;
};

std::optional<SettingsStore>& RootedStore() {
    static std::optional<SettingsStore> s_store;
    return s_store;
}

// Says `what` about `file` on stderr, once per process for each kind and file.
void SayOnce(const std::filesystem::path& file, std::string_view what) {
    if (FirstTimeThisRun(std::string(what) + file.native())) {
        std::cerr << "Zonero: the settings file " << file << ' ' << what << '\n';
    }
}

void SayUnreadable(const std::filesystem::path& file, int error) {
    const std::string_view what = error == EFBIG    ? "is larger than a settings file can be"
                                  : error == EINVAL ? "is no regular file"
                                                    : "cannot be read";
    SayOnce(file, std::string(what) + "; it is left as it is and default settings are used.");
}

// Where the settings file really is: `file` with every symbolic link on the way followed
// (the last target need not exist). A loop of links ends the walk where it is.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
    std::filesystem::path at = file;
    // As many links as the kernel follows in one path.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(at, error)) {
            return at;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(at, error);
        if (error) {
            return at;
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return file;
}

// Whether the regular file at `file` has no write permission bit at all: the user made
// it read-only, whoever may still be able to write it.
bool IsReadOnly(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222U) == 0;
}

}  // namespace

// The file as last read or written, with its identity; its parse, or none while it is not
// needed (a write does not read back what it wrote).
struct SettingsStore::Cache {
    std::mutex mutex;
    std::optional<FileIdentity> identity;
    std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
    std::optional<SettingsEntries> entries;

    const SettingsEntries& Parsed() {
        if (!entries) {
            entries.emplace(bytes);
        }
        return *entries;
    }
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : m_path(std::move(file)), m_cache(std::make_shared<Cache>()) {}

std::filesystem::path SettingsStore::DefaultPath() {
    std::filesystem::path configHome = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (configHome.empty()) {
        // No home at all: a path that cannot be written by an ordinary user, so the
        // program runs on defaults instead of scattering files into the working folder.
        configHome = "/.config";
    }
    return configHome / "Feldane Software" / "Zonero.conf";
}

SettingsEntries SettingsStore::Snapshot() const {
    const std::lock_guard lock(m_cache->mutex);
    const FileBytes now = StatFile(m_path);
    if (now.error == ENOENT) {
        return {};
    }
    if (now.error == 0 && m_cache->identity == now.identity) {
        return m_cache->Parsed();
    }
    FileBytes read = ReadRegularFile(m_path, kMaxSettingsFileBytes);
    if (read.error != 0) {
        if (read.error != ENOENT) {
            SayUnreadable(m_path, read.error);
        }
        return {};
    }
    m_cache->bytes = std::make_shared<const std::string>(std::move(read.bytes));
    m_cache->entries.emplace(m_cache->bytes);
    m_cache->identity = read.identity;
    return *m_cache->entries;
}

bool SettingsStore::Transact(const std::function<void(SettingsEntries&)>& change) const {
    if (t_bInTransaction) {
        return false;
    }
    const TransactionMark mark;
    const auto target = FollowLinks(m_path);
    if (std::error_code error; std::filesystem::is_symlink(target, error)) {
        SayOnce(m_path, "is a loop of links; changed settings are not saved.");
        return false;
    }
    if (!target.parent_path().empty() && !MakeFolder(target.parent_path())) {
        return false;
    }
    static thread_local bool t_bGaveUpWaiting = false;
    const StoreLock lock =
        LockBesideFile(m_path, t_bGaveUpWaiting ? kLockWaitAfterGiveUp : kLockWait);
    t_bGaveUpWaiting = lock.timedOut;
    if (!lock.fd.IsOpen()) {
        if (lock.timedOut) {
            SayOnce(m_path, "is locked by another process; changed settings are not saved.");
        }
        return false;
    }

    // The file as it is now, under the lock; a parse is reused when it is unchanged.
    const std::lock_guard cacheLock(m_cache->mutex);
    FileBytes read = ReadRegularFile(target, kMaxSettingsFileBytes);
    const bool exists = read.error != ENOENT;
    if (read.error != 0 && exists) {
        // Something is there that is no readable settings file: it must not be replaced
        // by one that lacks its entries.
        SayUnreadable(m_path, read.error);
        return false;
    }
    if (!exists || m_cache->identity != read.identity || *m_cache->bytes != read.bytes) {
        m_cache->entries.reset();
        m_cache->bytes = std::make_shared<const std::string>(std::move(read.bytes));
        m_cache->identity = exists ? std::optional(read.identity) : std::nullopt;
    }
    SettingsEntries after = m_cache->Parsed();
    change(after);
    if (!CanStore(after)) {
        return false;
    }
    if (!after.Changed()) {
        return true;
    }
    if (exists && IsReadOnly(target)) {
        SayOnce(m_path, "is read-only; changed settings are not saved.");
        return false;
    }
    std::string newBytes = RewriteSettingsText(after);
    if (newBytes.size() > kMaxSettingsFileBytes) {
        SayOnce(m_path,
                "would grow larger than a settings file can be; changed settings are not saved.");
        return false;
    }
    RemoveStaleTemporaries(target);
    if (ReplaceFileAtomically(target, newBytes, 0600) != 0) {
        return false;
    }
    const FileBytes written = StatFile(target);
    m_cache->identity = written.error == 0 ? std::optional(written.identity) : std::nullopt;
    m_cache->bytes = std::make_shared<const std::string>(std::move(newBytes));
    m_cache->entries.reset();
    return true;
}

int SettingsStore::GetProfileInt(std::string_view section, std::string_view entry,
                                 int defaultValue) const {
    return ReadProfileInt(Snapshot(), section, entry, defaultValue);
}

std::string SettingsStore::GetProfileString(std::string_view section, std::string_view entry,
                                            std::string_view defaultValue) const {
    return ReadProfileString(Snapshot(), section, entry, defaultValue);
}

void RootSettingsStore(std::filesystem::path file) {
    // In the same storage, so that references Profile() gave refer to the new store.
    RootedStore().emplace(std::move(file));
}

const SettingsStore& Profile() {
    auto& store = RootedStore();
    if (!store) {
        store.emplace(SettingsStore::DefaultPath());
    }
    return *store;
}

}  // namespace zonero
