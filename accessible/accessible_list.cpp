#include "accessible/accessible_list.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/nativewin.h>

#include "accessible/accessible_text.h"
#include "accessible/hidden_widget.h"

// The list, as a GObject type.

GType zonero_row_list_get_type();

namespace {

struct ZoneroRowList {
    GtkWidgetAccessible parent;
    GPtrArray* items;  // owns one reference to each
};
struct ZoneroRowListClass {
    GtkWidgetAccessibleClass parent_class;
};

ZoneroRowList* AsList(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, zonero_row_list_get_type(), ZoneroRowList);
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

#pragma GCC diagnostic pop

namespace {

void ListInitialize(AtkObject* object, gpointer data) {
    ATK_OBJECT_CLASS(zonero_row_list_parent_class)->initialize(object, data);
    atk_object_set_role(object, ATK_ROLE_LIST);
}

void ListFinalize(GObject* object) {
    GPtrArray* items = AsList(object)->items;
    for (guint i = 0; i < items->len; ++i) {
        zonero::Orphan(g_ptr_array_index(items, i));
    }
    g_ptr_array_unref(items);
    G_OBJECT_CLASS(zonero_row_list_parent_class)->finalize(object);
}

}  // namespace

namespace zonero {

AccessibleList::AccessibleList(wxWindow& host, const wxString& name) {
    wxNativeWindow* proxy = AttachHiddenWidget(host, zonero_row_list_get_type());
    proxy->SetSize(host.GetClientSize());
    // The proxy is the host's child, so it lives as long as the handler can run.
    host.Bind(wxEVT_SIZE, [proxy](wxSizeEvent& event) {
        proxy->SetSize(proxy->GetParent()->GetClientSize());
        event.Skip();
    });
    m_list = RefAccessible(*proxy);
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
        if (i < items->len) {
            SetAtkName(ATK_OBJECT(g_ptr_array_index(items, static_cast<guint>(i))), names[i]);
            continue;
        }
        ZoneroItem* item = AsItem(g_object_new(zonero_item_get_type(), nullptr));
        item->container = m_list;
        item->index = static_cast<int>(i);
        atk_object_set_role(ATK_OBJECT(item), ATK_ROLE_LIST_ITEM);
        SetAtkName(ATK_OBJECT(item), names[i]);
        g_ptr_array_add(items, item);
        g_signal_emit_by_name(m_list, "children-changed::add", static_cast<guint>(i), item);
    }
}

}  // namespace zonero
