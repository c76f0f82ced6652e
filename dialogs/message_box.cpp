/*
 * Routes the program's message boxes through a replaceable handler: ShowMessageBox asks the
 * installed one, or wxMessageBox when none is set.
 */
#include "dialogs/message_box.h"

#include <utility>

#include <wx/msgdlg.h>

#include "dialogs/modal_runner.h"

namespace zonero {

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

int ShowMessageBox(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    const ModalRun run;
    if (const MessageBoxHandler& handler = Handler()) {
        return handler(message, caption, style, parent);
    }
    return wxMessageBox(message, caption, style, parent);
}

// Keeps the displaced handler for the destructor to put back, so nested scopes unwind in reverse
// order.
ScopedMessageBoxHandler::ScopedMessageBoxHandler(MessageBoxHandler handler)
    : m_previous(std::exchange(Handler(), std::move(handler))) {}

ScopedMessageBoxHandler::~ScopedMessageBoxHandler() {
    Handler() = std::move(m_previous);
}

}  // namespace zonero
