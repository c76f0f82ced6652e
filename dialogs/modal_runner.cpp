#include "dialogs/modal_runner.h"

#include <gtk/gtk.h>

#include <utility>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

namespace zonero {

namespace {

ModalHook& InstalledHook() {
    static ModalHook hook;
    return hook;
}

int s_modalRuns = 0;
std::function<void()> s_afterModalRuns;

void RunAfterModalRuns() {
    if (s_afterModalRuns) {
        wxTheApp->CallAfter(std::exchange(s_afterModalRuns, nullptr));
    }
}

// Marks a modal run for its own lifetime.
class ModalRun {
public:
    ModalRun() { ++s_modalRuns; }
    ~ModalRun() {
        if (--s_modalRuns == 0) {
            RunAfterModalRuns();
        }
    }
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;
};

// The toolkit's native dialogs (the file dialogs, the message boxes, and the boxes GTK
// shows over them) run gtk_dialog_run, a loop of their own that only a response ends.
void EndNativeDialogs() {
    GList* windows = gtk_window_list_toplevels();
    // A response may destroy a window further down the list.
    g_list_foreach(
        windows, [](gpointer window, gpointer) { g_object_ref(window); }, nullptr);
    for (GList* item = windows; item != nullptr; item = item->next) {
        auto* window = GTK_WIDGET(item->data);
        if (GTK_IS_DIALOG(window) && gtk_window_get_modal(GTK_WINDOW(window)) &&
            gtk_widget_get_visible(window)) {
            gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
        }
    }
    g_list_free_full(windows, g_object_unref);
}

}  // namespace

int RunModal(wxDialog& dialog) {
    const ModalRun run;
    if (const ModalHook& hook = InstalledHook()) {
        return hook(dialog);
    }
    return dialog.ShowModal();
}

int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    // The icon wxMessageBox adds when the style names none.
    if ((style & (wxICON_NONE | wxICON_MASK)) == 0) {
        style |= (style & wxYES) != 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    }
    wxMessageDialog box(parent, message, caption, style);
    return RunModal(box);
}

ScopedModalHook::ScopedModalHook(ModalHook hook)
    : m_previous(std::exchange(InstalledHook(), std::move(hook))) {}

ScopedModalHook::~ScopedModalHook() {
    InstalledHook() = std::move(m_previous);
}

bool IsModalRunning() {
    return s_modalRuns > 0;
}

void EndModalDialogs() {
    EndNativeDialogs();
    // The program's own dialogs run the toolkit's modal loop; a native one ended above
    // is no longer modal here.
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
        }
    }
}

void AfterModalDialogs(std::function<void()> then) {
    s_afterModalRuns = std::move(then);
    if (!IsModalRunning()) {
        RunAfterModalRuns();
    }
}

}  // namespace zonero
