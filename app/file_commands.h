#pragma once

#include <filesystem>

class wxDropFilesEvent;
class wxWindow;

namespace zonero {

// The file commands as the user meets them: the document has no content, so opening a
// file reads nothing and changes no game, and saving writes an empty file. Failures
// are shown in a message box captioned "Zonero" owned by `parent`.

// Opens `path` through the document's open path; false after reporting a failure.
bool OpenAndReport(const std::filesystem::path& path, wxWindow* parent);

// Ctrl+O: a file dialog filtered by "Zonero Files (*.znr)", then the open path.
void OpenDocumentWithDialog(wxWindow* parent);

// Ctrl+S: a save dialog proposing "blah.ZNR", then an empty file under the chosen name.
void SaveDocumentWithDialog(wxWindow* parent);

// Files dropped on the main window, each through the open path.
void OpenDroppedFiles(const wxDropFilesEvent& event, wxWindow* parent);

}  // namespace zonero
