#include "app/document_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#include <wx/string.h>
#include <wx/translation.h>

namespace {

enum class Command { Open, Save };

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

std::string Reason(Command command, int error) {
    switch (error) {
        case ENOENT:
            return command == Command::Open ? Utf8(_("The file does not exist."))
                                            : Utf8(_("The folder does not exist."));
        case ENOTDIR:
            return Utf8(_("A part of the path is not a folder."));
        case EISDIR:
            return command == Command::Open ? Utf8(_("It is a folder, not a file."))
                                            : Utf8(_("A folder of that name is in the way."));
        case EACCES:
        case EPERM:
            return command == Command::Open ? Utf8(_("You have no permission to read it."))
                                            : Utf8(_("You have no permission to write there."));
        default:
            return std::generic_category().message(error) + ".";
    }
}

// The path as text to show: a file name need not be UTF-8, a message must be. Bytes that
// do not form UTF-8 show as U+FFFD.
std::string DisplayName(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80                             ? 1
                                   : (lead & 0xe0) == 0xc0 && lead >= 0xc2 ? 2
                                   : (lead & 0xf0) == 0xe0                 ? 3
                                   : (lead & 0xf8) == 0xf0 && lead <= 0xf4 ? 4
                                                                           : 0;
        bool valid = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(bytes[i + k]) & 0xc0) == 0x80;
        }
        if (valid && length == 3) {
            // No overlong forms and no surrogates.
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            valid = !(lead == 0xe0 && second < 0xa0) && !(lead == 0xed && second >= 0xa0);
        } else if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            valid = !(lead == 0xf0 && second < 0x90) && !(lead == 0xf4 && second >= 0x90);
        }
        if (valid) {
            text.append(bytes, i, length);
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return text;
}

FileResult Failure(Command command, const std::filesystem::path& path, int error) {
    const wxString name = wxString::FromUTF8(DisplayName(path.native()));
    const wxString first = command == Command::Open
                               ? wxString::Format(_("Cannot open \"%s\"."), name)
                               : wxString::Format(_("Cannot save \"%s\"."), name);
    return FileResult{error, Utf8(first) + "\n" + Reason(command, error)};
}

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Closes now, for the callers that must know whether closing worked.
    int Close() {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

// A name for the temporary file that is unlikely to exist; creation with O_EXCL settles it.
std::string TemporaryName(unsigned attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return ".zonero-save-" + std::to_string(::getpid()) + "-" + std::to_string(ticks) + "-" +
           std::to_string(attempt);
}

}  // namespace

FileResult OpenDocumentFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return Failure(Command::Open, path, ENOENT);
    }
    // O_NONBLOCK: a FIFO without a writer would otherwise block the open.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return Failure(Command::Open, path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        return Failure(Command::Open, path, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return Failure(Command::Open, path, EISDIR);
    }
    return {};
}

FileResult SaveDocumentFile(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        return Failure(Command::Save, path, EISDIR);
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // Every later step works relative to this folder, so a folder renamed or replaced
    // meanwhile cannot redirect the write.
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        return Failure(Command::Save, path, errno);
    }

    mode_t keepMode = 0;
    struct stat old {};
    if (::fstatat(dir.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(old.st_mode)) {
            return Failure(Command::Save, path, EISDIR);
        }
        if (S_ISREG(old.st_mode)) {
            keepMode = old.st_mode & 0777;
        }
    }

    std::string tmpName;
    int fdValue = -1;
    for (unsigned attempt = 0; attempt < 100 && fdValue < 0; ++attempt) {
        tmpName = TemporaryName(attempt);
        fdValue = ::openat(dir.get(), tmpName.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fdValue < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fdValue < 0) {
        return Failure(Command::Save, path, errno);
    }
    Fd file(fdValue);

    int error = 0;
    if (keepMode != 0 && ::fchmod(file.get(), keepMode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (file.Close() != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::renameat(dir.get(), tmpName.c_str(), dir.get(), name.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(dir.get(), tmpName.c_str(), 0);
        return Failure(Command::Save, path, error);
    }
    // The rename lasts only once the folder itself is on disk; a failure here loses nothing
    // the user can act on.
    ::fsync(dir.get());
    return {};
}

std::filesystem::path WithDocumentExtension(const std::filesystem::path& path) {
    if (path.has_extension() || !path.has_filename()) {
        return path;
    }
    std::filesystem::path result = path;
    result += ".ZNR";
    return result;
}
