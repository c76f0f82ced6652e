/*
 * Carries out the open and save commands with system calls and, on failure, builds a two-line
 * UTF-8 message: a "Cannot open" or "Cannot save" line naming the file, then a reason taken from
 * errno. Both commands return an empty string on success, so callers test for emptiness. Both pass
 * their Command to Failure, so one errno can read differently for reading a file and for writing
 * into a folder.
 */
#include "app/document_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include <wx/string.h>
#include <wx/translation.h>

#include "base/atomic_file.h"
#include "base/file_descriptor.h"
#include "base/utf8_text.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

enum class Command { Open, Save };

// For a save, ENOENT is read as a missing folder, because the file itself is to be created there.
wxString Reason(Command command, int error) {
    switch (error) {
        case ENOENT:
            return command == Command::Open ? _("The file does not exist.")
                                            : _("The folder does not exist.");
        case ENOTDIR:
            return _("A part of the path is not a folder.");
        case EISDIR:
            return command == Command::Open ? _("It is a folder, not a file.")
                                            : _("A folder of that name is in the way.");
        case EACCES:
        case EPERM:
            return command == Command::Open ? _("You have no permission to read it.")
                                            : _("You have no permission to write there.");
        default:
            // Any other code gets the C library's own text for it, with a full stop added.
            return WxFromUtf8(std::generic_category().message(error) + ".");
    }
}

// Longer names are shown shortened in the middle: a message box as wide as a name of
// thousands of characters would show no readable text at all.
constexpr std::size_t kMaxShownNameLength = 80;

std::string Failure(Command command, const std::filesystem::path& path, int error) {
    // The native bytes need not be UTF-8, so they are repaired before being shortened and handed
    // to the toolkit.
    const wxString name = WxFromUtf8(ElideMiddle(RepairUtf8(path.native()), kMaxShownNameLength));
    const wxString first = command == Command::Open
                               ? wxString::Format(_("Cannot open \"%s\"."), name)
                               : wxString::Format(_("Cannot save \"%s\"."), name);
    return Utf8FromWx(first + "\n" + Reason(command, error));
}

}  // namespace

std::string OpenDocumentFile(const std::filesystem::path& path) {
    // O_NONBLOCK: a FIFO without a writer would otherwise block the open.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        return Failure(Command::Open, path, errno);
    }
    // Opening a folder read-only can succeed, so folders are found here by fstat and reported as
    // EISDIR.
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        return Failure(Command::Open, path, errno);
    }
    if (S_ISDIR(st.st_mode)) {
        return Failure(Command::Open, path, EISDIR);
    }
    return {};
}

std::string SaveDocumentFile(const std::filesystem::path& path) {
    // The document has no content, so the replacement holds no bytes; a nonzero result is an errno
    // value.
    if (const int error = ReplaceFileAtomically(path, {}, 0666, FailureNotice::LeftToCaller);
        error != 0) {
        return Failure(Command::Save, path, error);
    }
    return {};
}

std::filesystem::path WithDocumentExtension(const std::filesystem::path& path) {
    // "game" becomes "game.ZNR", while "game.znr", "notes.txt" and a path ending in a separator
    // stay unchanged.
    if (path.has_extension() || !path.has_filename()) {
        return path;
    }
    std::filesystem::path result = path;
    result += ".ZNR";
    return result;
}

}  // namespace zonero
