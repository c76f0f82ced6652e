#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace zonero {

// Who tells the user that a write failed: the writer, once per file and run on stderr
// (for files saved on the way, where nothing else would say it), or the caller, which
// reports it its own way or, for a write that is only an attempt, not at all.
enum class FailureNotice { OnStderr, LeftToCaller };

// Replaces `file` with a complete new file holding `bytes`, so that a reader, a second
// copy of the program or a crash at any moment finds the old file or the whole new one.
// The new file is made beside `file` with O_CREAT | O_EXCL under an unpredictable name
// (nothing planted at a guessed name can be written through), written, synced and
// renamed over `file`; then the folder is synced. A link at `file` is replaced, not
// followed. A regular file keeps its permission bits; a new file gets `newFileMode`
// less the umask. On failure the temporary file is removed and `file` is as it was.
// Returns 0, or the errno value of the step that failed.
int ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                          mode_t newFileMode, FailureNotice notice = FailureNotice::OnStderr);

// Whether `name` (a name in the folder of `file`) is one of the temporary files that
// ReplaceFileAtomically makes for `file`: its name carries a check that a name chosen by
// hand matches only by a very rare chance.
bool IsTemporaryFileOf(const std::filesystem::path& file, std::string_view name);

// Removes the temporary files of `file` that writers killed mid-write left behind: only
// regular files of this user whose name IsTemporaryFileOf `file`. Only safe under the
// lock that every writer of `file` holds, when none can be writing one right now.
void RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace zonero
