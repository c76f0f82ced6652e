/*
 * Connects the user's file actions to the document file functions. The open dialog, dropped files
 * and OpenAndReport all reach OpenDocumentFile; the save dialog reaches SaveDocumentFile through
 * WithDocumentExtension. Report shows any non-empty failure text in a message box and tells the
 * caller whether the text was empty.
 */
#include "app/file_commands.h"

#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/translation.h>

#include "app/document_files.h"
#include "dialogs/modal_runner.h"
#include "text/wx_utf8.h"

namespace zonero {

namespace {

// The open and save dialogs' filter, in wxFileDialog's wildcard form.
constexpr const char* kDocumentFileFilter = "Zonero Files (*.znr)|*.znr;*.ZNR";

// The file system's own bytes of a name the toolkit hands over.
std::filesystem::path PathOf(const wxString& name) {
    // fn_str converts to the file name encoding, so the path holds the file system's bytes rather
    // than the toolkit's text.
    return std::filesystem::path(name.fn_str().data());
}

bool Report(const std::string& failure, wxWindow* parent) {
    if (!failure.empty()) {
        ShowMessageBox(WxFromUtf8(failure), "Zonero", wxOK | wxICON_EXCLAMATION, parent);
    }
    return failure.empty();
}

}  // namespace

bool OpenAndReport(const std::filesystem::path& path, wxWindow* parent) {
    return Report(OpenDocumentFile(path), parent);
}

void OpenDocumentWithDialog(wxWindow* parent) {
    wxFileDialog dialog(parent, _("Open"), wxEmptyString, wxEmptyString, kDocumentFileFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // A cancelled dialog leaves nothing to do.
    if (RunModal(dialog) == wxID_OK) {
        OpenAndReport(PathOf(dialog.GetPath()), parent);
    }
}

void SaveDocumentWithDialog(wxWindow* parent) {
    wxFileDialog dialog(parent, _("Save As"), wxEmptyString, "blah.ZNR", kDocumentFileFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (RunModal(dialog) == wxID_OK) {
        Report(SaveDocumentFile(WithDocumentExtension(PathOf(dialog.GetPath()))), parent);
    }
}

void OpenDroppedFiles(const wxDropFilesEvent& event, wxWindow* parent) {
    const wxString* files = event.GetFiles();
    // Each dropped file is opened and reported on its own, so one failure shows its own box and
    // does not stop the rest.
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) {
        OpenAndReport(PathOf(files[i]), parent);
    }
}

}  // namespace zonero
