#pragma once

#include <gtk/gtk-a11y.h>

class wxWindow;

// An item of a hidden widget's list or table, as a GObject type: enabled, sensitive and
// visible, showing while its container shows, and defunct once removed, as an item may
// outlive its container while a reader holds it.
struct ZoneroItem {
    AtkObject parent;
    AtkObject* container;  // not referenced: the container owns its items; null once removed
    int index;
};
struct ZoneroItemClass {
    AtkObjectClass parent_class;
};
GType zonero_item_get_type();

// A hidden widget's accessible that holds items: a list's rows or a table's cells, its
// children in order.
struct ZoneroItems {
    GtkWidgetAccessible parent;
    GPtrArray* items;  // owns one reference to each
};
struct ZoneroItemsClass {
    GtkWidgetAccessibleClass parent_class;
};
GType zonero_items_get_type();

namespace zonero {

ZoneroItem* AsItem(gpointer object);
ZoneroItems* AsItems(gpointer object);

// A new item of `itemType` (ZoneroItem or derived) with `role`, added last to `container`.
ZoneroItem* AddItem(AtkObject* container, GType itemType, AtkRole role);

// Drops the container's reference to `item`, which it no longer holds.
void Orphan(gpointer item);

// Puts a GTK widget that draws nothing and takes no input, there only for the screen
// reader with an accessible of `accessibleType`, over the whole client area of `host`,
// and returns that accessible with one reference for the caller. The widget's wx window
// is a child of `host`, which owns it. wx windows cannot take another accessible type,
// so this widget carries what `host` draws. wx does not see it as a window for the
// pointer: wx hands a click to a child window under it, and `host` must keep every
// click. The GTK widget stays shown, so that its accessible stays in the tree.
AtkObject* AttachHiddenWidget(wxWindow& host, GType accessibleType);

}  // namespace zonero
