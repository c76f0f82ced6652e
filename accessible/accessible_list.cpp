#include "accessible/accessible_list.h"

#include <array>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/nativewin.h>

#include "accessible/hidden_widget.h"

// The list, its items and the widget that carries them, as GObject types.

GType zonero_list_item_get_type();
GType zonero_row_list_get_type();
GType zonero_row_list_proxy_get_type();

namespace {

struct ZoneroListItem {
    AtkObject parent;
    AtkObject* list;  // not referenced: the list owns its items; null once removed
    int index;
};
struct ZoneroListItemClass {
    AtkObjectClass parent_class;
};

struct ZoneroRowList {
    GtkWidgetAccessible parent;
    GPtrArray* items;  // owns one reference to each
};
struct ZoneroRowListClass {
    GtkWidgetAccessibleClass parent_class;
};

struct ZoneroRowListProxy {
    GtkWidget parent;
};
struct ZoneroRowListProxyClass {
    GtkWidgetClass parent_class;
};

ZoneroListItem* AsItem(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_list_item_get_type(), ZoneroListItem);
}

ZoneroRowList* AsList(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_row_list_get_type(), ZoneroRowList);
}

AtkObject* ItemGetParent(AtkObject* object) {
    return AsItem(object)->list;
}

gint ItemGetIndexInParent(AtkObject* object) {
    return AsItem(object)->list != nullptr ? AsItem(object)->index : -1;
}

AtkStateSet* ItemRefStateSet(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    const ZoneroListItem* item = AsItem(object);
    if (item->list == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    atk_state_set_add_states(
        states, std::array{ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}.data(), 3);
    if (AtkStateSet* listStates = atk_object_ref_state_set(item->list); listStates != nullptr) {
        if (atk_state_set_contains_state(listStates, ATK_STATE_SHOWING)) {
            atk_state_set_add_state(states, ATK_STATE_SHOWING);
        }
        g_object_unref(listStates);
    }
    return states;
}

gint ListGetNChildren(AtkObject* object) {
    return static_cast<gint>(AsList(object)->items->len);
}

AtkObject* ListRefChild(AtkObject* object, gint index) {
    const GPtrArray* items = AsList(object)->items;
    if (index < 0 || static_cast<guint>(index) >= items->len) {
        return nullptr;
    }
    return ATK_OBJECT(g_object_ref(g_ptr_array_index(items, static_cast<guint>(index))));
}

void ListInitialize(AtkObject* object, gpointer data);
void ListFinalize(GObject* object);

}  // namespace

// GObject's type macros cast in C's way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"

G_DEFINE_TYPE(ZoneroListItem, zonero_list_item, ATK_TYPE_OBJECT)

static void zonero_list_item_init(ZoneroListItem*) {}

static void zonero_list_item_class_init(ZoneroListItemClass* klass) {
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_parent = ItemGetParent;
    atk->get_index_in_parent = ItemGetIndexInParent;
    atk->ref_state_set = ItemRefStateSet;
}

G_DEFINE_TYPE(ZoneroRowList, zonero_row_list, GTK_TYPE_WIDGET_ACCESSIBLE)

static void zonero_row_list_init(ZoneroRowList* list) {
    list->items = g_ptr_array_new();
}

static void zonero_row_list_class_init(ZoneroRowListClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = ListFinalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->initialize = ListInitialize;
    atk->get_n_children = ListGetNChildren;
    atk->ref_child = ListRefChild;
}

G_DEFINE_TYPE(ZoneroRowListProxy, zonero_row_list_proxy, GTK_TYPE_WIDGET)

#pragma GCC diagnostic pop

static void zonero_row_list_proxy_init(ZoneroRowListProxy* proxy) {
    gtk_widget_set_has_window(GTK_WIDGET(proxy), FALSE);
}

static void zonero_row_list_proxy_class_init(ZoneroRowListProxyClass* klass) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), zonero_row_list_get_type());
}

namespace {

void ListInitialize(AtkObject* object, gpointer data) {
    ATK_OBJECT_CLASS(zonero_row_list_parent_class)->initialize(object, data);
    atk_object_set_role(object, ATK_ROLE_LIST);
}

// An item outlives its list while a reader holds it; it must not point at a freed list.
void Orphan(gpointer item) {
    AsItem(item)->list = nullptr;
    g_object_unref(item);
}

void ListFinalize(GObject* object) {
    GPtrArray* items = AsList(object)->items;
    for (guint i = 0; i < items->len; ++i) {
        Orphan(g_ptr_array_index(items, i));
    }
    g_ptr_array_unref(items);
    G_OBJECT_CLASS(zonero_row_list_parent_class)->finalize(object);
}

}  // namespace

namespace zonero {

AccessibleList::AccessibleList(wxWindow& host, const wxString& name) {
    GtkWidget* widget = GTK_WIDGET(g_object_new(zonero_row_list_proxy_get_type(), nullptr));
    wxNativeWindow* proxy = AttachHiddenWidget(host, widget);
    proxy->SetSize(host.GetClientSize());
    // The proxy is the host's child, so it lives as long as the handler can run.
    host.Bind(wxEVT_SIZE, [proxy](wxSizeEvent& event) {
        proxy->SetSize(proxy->GetParent()->GetClientSize());
        event.Skip();
    });
    m_list = ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(widget)));
    atk_object_set_name(m_list, name.utf8_str().data());
}

AccessibleList::~AccessibleList() {
    g_object_unref(m_list);
}

void AccessibleList::SetRows(const std::vector<wxString>& names) {
    GPtrArray* items = AsList(m_list)->items;
    while (items->len > names.size()) {
        const guint last = items->len - 1;
        gpointer item = g_ptr_array_index(items, last);
        g_ptr_array_remove_index(items, last);
        g_signal_emit_by_name(m_list, "children-changed::remove", last, item);
        Orphan(item);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const wxScopedCharBuffer utf8 = names[i].utf8_str();
        if (i < items->len) {
            AtkObject* item = ATK_OBJECT(g_ptr_array_index(items, static_cast<guint>(i)));
            if (g_strcmp0(atk_object_get_name(item), utf8.data()) != 0) {
                atk_object_set_name(item, utf8.data());
            }
            continue;
        }
        ZoneroListItem* item = AsItem(g_object_new(zonero_list_item_get_type(), nullptr));
        item->list = m_list;
        item->index = static_cast<int>(i);
        atk_object_set_role(ATK_OBJECT(item), ATK_ROLE_LIST_ITEM);
        atk_object_set_name(ATK_OBJECT(item), utf8.data());
        g_ptr_array_add(items, item);
        g_signal_emit_by_name(m_list, "children-changed::add", static_cast<guint>(i), item);
    }
}

}  // namespace zonero
