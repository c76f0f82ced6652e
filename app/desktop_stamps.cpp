#include "app/desktop_stamps.h"

#include <cstdint>

#include "base/atomic_file.h"
#include "base/regular_file.h"
#include "store/store_files.h"

namespace zonero {

namespace {

// Far more than one line for each file the registration writes.
constexpr std::size_t kMaxStampFileBytes = 64 * 1024;

// 16 hex digits of the bytes' 64-bit FNV-1a hash. It tells the program's own file from one
// the user edited; it is no defence against a forged file.
std::string ContentStamp(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text(16, '0');
    for (auto it = text.rbegin(); it != text.rend(); ++it, hash >>= 4U) {
        *it = kHex[hash & 0xFU];
    }
    return text;
}

}  // namespace

// One line per file: the stamp, a blank, the relative path.
DesktopStamps DesktopStamps::Load(const std::filesystem::path& file) {
    DesktopStamps stamps;
    const FileBytes read = ReadRegularFile(file, kMaxStampFileBytes);
    std::string_view text = read.bytes;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.size() > 17 && line[16] == ' ') {
            stamps.m_stamps[std::string(line.substr(17))] = std::string(line.substr(0, 16));
        }
    }
    return stamps;
}

bool DesktopStamps::Matches(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto it = m_stamps.find(relative.string());
    return it != m_stamps.end() && it->second == ContentStamp(bytes);
}

void DesktopStamps::Record(const std::filesystem::path& relative, std::string_view bytes) {
    std::string& stamp = m_stamps[relative.string()];
    const std::string now = ContentStamp(bytes);
    m_changed = m_changed || stamp != now;
    stamp = now;
}

void DesktopStamps::Forget(const std::filesystem::path& relative) {
    m_changed = m_stamps.erase(relative.string()) != 0 || m_changed;
}

void DesktopStamps::SaveIfChanged(const std::filesystem::path& file) const {
    if (!m_changed || file.empty()) {
        return;
    }
    std::string text;
    for (const auto& [relative, stamp] : m_stamps) {
        // A path with a line break cannot be kept; the registration writes none.
        if (relative.find('\n') == std::string::npos) {
            text += stamp + ' ' + relative + '\n';
        }
    }
    if (MakeFolder(file.parent_path())) {
        ReplaceFileAtomically(file, text, 0600, FailureNotice::LeftToCaller);
    }
}

}  // namespace zonero
