#pragma once

class wxWindow;
class wxNativeWindow;
typedef struct _GtkWidget GtkWidget;

namespace zonero {

// Puts `widget`, a GTK widget that draws nothing and takes no input and is there only for
// the screen reader, inside `host`, and returns the wx window that wraps it (a child of
// `host`, which owns it). wx does not see it as a window for the pointer: wx hands a
// click to a child window under it, and `host` must keep every click. The GTK widget stays
// shown, so that its accessible stays in the tree.
wxNativeWindow* AttachHiddenWidget(wxWindow& host, GtkWidget* widget);

}  // namespace zonero
