#pragma once

#include <glib-object.h>

class wxWindow;
class wxNativeWindow;
struct _AtkObject;
struct _AtkStateSet;

namespace zonero {

// Puts a GTK widget that draws nothing and takes no input, there only for the screen
// reader with an accessible of `accessibleType`, inside `host`, and returns the wx window
// that wraps it (a child of `host`, which owns it). wx windows cannot take another
// accessible type, so this widget carries what `host` draws. wx does not see it as a
// window for the pointer: wx hands a click to a child window under it, and `host` must
// keep every click. The GTK widget stays shown, so that its accessible stays in the tree.
wxNativeWindow* AttachHiddenWidget(wxWindow& host, GType accessibleType);

// The accessible of the widget that `proxy` wraps, with one reference for the caller.
_AtkObject* RefAccessible(wxNativeWindow& proxy);

// The states every item of a hidden widget's list or table has: enabled, sensitive,
// visible, and showing while `parent` shows.
_AtkStateSet* NewItemStates(_AtkObject* parent);

}  // namespace zonero
