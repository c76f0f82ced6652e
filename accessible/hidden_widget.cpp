/*
 * Builds the GObject types behind hidden accessible widgets. WidgetTypeFor registers, for each
 * accessible type, a GtkWidget subclass whose class reports it, and AttachHiddenWidget places one
 * such widget over a wx host. ZoneroItems is that accessible, holding ZoneroItem children in a
 * pointer array; AddItem appends, Orphan detaches and unreferences, and the ATK callbacks below
 * answer a reader from these fields.
 */
#include "accessible/hidden_widget.h"

#include <array>
#include <string>

#include <gtk/gtk.h>
#include <wx/nativewin.h>

namespace zonero {

namespace {

void SetAccessibleType(gpointer widgetClass, gpointer accessibleType) {
    gtk_widget_class_set_accessible_type(static_cast<GtkWidgetClass*>(widgetClass),
                                         GPOINTER_TO_SIZE(accessibleType));
}

// GTK takes a widget's accessible type from its class: one widget type per accessible
// type, made the first time it is asked for.
GType WidgetTypeFor(GType accessibleType) {
    // The name comes from the accessible type's name, so a later call finds the type already
    // registered instead of registering the same name again.
    const std::string name = std::string("ZoneroHidden") + g_type_name(accessibleType);
    if (const GType known = g_type_from_name(name.c_str()); known != 0) {
        return known;
    }
    GTypeQuery parent{};
    g_type_query(GTK_TYPE_WIDGET, &parent);
    GTypeInfo info{};
    // Sizes are GtkWidget's own: the subclass adds no fields, only a class_init that sets the
    // accessible type handed in through class_data.
    info.class_size = static_cast<guint16>(parent.class_size);
    info.class_init = SetAccessibleType;
    info.class_data = GSIZE_TO_POINTER(accessibleType);
    info.instance_size = static_cast<guint16>(parent.instance_size);
    return g_type_register_static(GTK_TYPE_WIDGET, name.c_str(), &info, GTypeFlags{});
}

}  // namespace

AtkObject* AttachHiddenWidget(wxWindow& host, GType accessibleType) {
    GtkWidget* widget = GTK_WIDGET(g_object_new(WidgetTypeFor(accessibleType), nullptr));
    // No window of its own: the pointer and the paint stay with the host beneath.
    gtk_widget_set_has_window(widget, FALSE);
    auto* proxy = new wxNativeWindow(&host, wxID_ANY, widget);
    // The wx proxy is hidden while the GTK widget is shown, so the accessible stays in the tree.
    proxy->Hide();
    gtk_widget_show(widget);
    proxy->SetSize(wxRect(host.GetClientSize()));
    // The proxy is the host's child, so it lives as long as the handler can run.
    host.Bind(wxEVT_SIZE, [proxy](wxSizeEvent& event) {
        proxy->SetSize(wxRect(proxy->GetParent()->GetClientSize()));
        event.Skip();
    });
    // The widget owns its accessible; this extra reference is the caller's, released by
    // AccessibleList's destructor.
    return ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(widget)));
}

ZoneroItem* AsItem(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_item_get_type(), ZoneroItem);
}

void Orphan(gpointer item) {
    // Clearing the container first lets a reader still holding the item see it as defunct, with no
    // parent and index -1.
    AsItem(item)->container = nullptr;
    g_object_unref(item);
}

ZoneroItems* AsItems(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_items_get_type(), ZoneroItems);
}

ZoneroItem* AddItem(AtkObject* container, GType itemType, AtkRole role) {
    GPtrArray* items = AsItems(container)->items;
    ZoneroItem* item = AsItem(g_object_new(itemType, nullptr));
    item->container = container;
    // The position at adding time; it stays right only while items are removed from the end.
    item->index = static_cast<int>(items->len);
    atk_object_set_role(ATK_OBJECT(item), role);
    g_ptr_array_add(items, item);
    return item;
}

}  // namespace zonero

namespace {

AtkObject* ItemGetParent(AtkObject* object) {
    return zonero::AsItem(object)->container;
}

gint ItemGetIndexInParent(AtkObject* object) {
    const ZoneroItem* item = zonero::AsItem(object);
    return item->container != nullptr ? item->index : -1;
}

AtkStateSet* ItemRefStateSet(AtkObject* object) {
    const ZoneroItem* item = zonero::AsItem(object);
    AtkStateSet* states = atk_state_set_new();
    if (item->container == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    atk_state_set_add_states(
        states, std::array{ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}.data(), 3);
    // The returned set is a new reference, released below; SHOWING follows the container's.
    if (AtkStateSet* shown = atk_object_ref_state_set(item->container); shown != nullptr) {
        if (atk_state_set_contains_state(shown, ATK_STATE_SHOWING)) {
            atk_state_set_add_state(states, ATK_STATE_SHOWING);
        }
        g_object_unref(shown);
    }
    return states;
}

gint ItemsGetNChildren(AtkObject* object) {
    return static_cast<gint>(zonero::AsItems(object)->items->len);
}

AtkObject* ItemsRefChild(AtkObject* object, gint index) {
    const GPtrArray* items = zonero::AsItems(object)->items;
    // An index outside the array gives null.
    if (index < 0 || static_cast<guint>(index) >= items->len) {
        return nullptr;
    }
    // The caller receives a new reference.
    return ATK_OBJECT(g_object_ref(g_ptr_array_index(items, static_cast<guint>(index))));
}

void ItemsFinalize(GObject* object) {
    GPtrArray* items = zonero::AsItems(object)->items;
    for (guint i = 0; i < items->len; ++i) {
        // Each item is orphaned before the array goes, so a reader holding one sees it defunct
        // rather than a freed container.
        zonero::Orphan(g_ptr_array_index(items, i));
    }
    g_ptr_array_unref(items);
    // Chains to GtkWidgetAccessible's finalize, the parent type that G_DEFINE_TYPE names.
    G_OBJECT_CLASS(g_type_class_peek(GTK_TYPE_WIDGET_ACCESSIBLE))->finalize(object);
}

}  // namespace

// GObject's type macros cast in C's way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"

G_DEFINE_TYPE(ZoneroItem, zonero_item, ATK_TYPE_OBJECT)

static void zonero_item_init(ZoneroItem*) {}

static void zonero_item_class_init(ZoneroItemClass* klass) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_parent = ItemGetParent;
    atk->get_index_in_parent = ItemGetIndexInParent;
    atk->ref_state_set = ItemRefStateSet;
}

G_DEFINE_TYPE(ZoneroItems, zonero_items, GTK_TYPE_WIDGET_ACCESSIBLE)

static void zonero_items_init(ZoneroItems* container) {
    container->items = g_ptr_array_new();
}

static void zonero_items_class_init(ZoneroItemsClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = ItemsFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = ItemsGetNChildren;
    atk->ref_child = ItemsRefChild;
}

#pragma GCC diagnostic pop
