#pragma once

#include <filesystem>
#include <string>

namespace zonero {

// The game document has no file form: opening a file reads nothing from it and changes no
// game, saving writes a file of zero bytes. These are the file commands without windows:
// each returns why it failed, for the caller's message box, or nothing on success. The
// text is UTF-8: bytes of the path that are not show as U+FFFD, and a name longer than 80
// characters shows its start and its end around "…".

// Succeeds for anything that can be opened for reading but a folder. Reads no byte and
// never blocks: a FIFO without a writer, a device or a huge file open at once.
std::string OpenDocumentFile(const std::filesystem::path& path);

// Replaces `path` with an empty file, atomically: a fresh file in the same folder, synced,
// then renamed over the name. A symbolic link at `path` is replaced, not followed; an
// existing file keeps its permission bits.
std::string SaveDocumentFile(const std::filesystem::path& path);

// The name typed into the save dialog with ".ZNR" added when it has no extension.
std::filesystem::path WithDocumentExtension(const std::filesystem::path& path);

}  // namespace zonero
