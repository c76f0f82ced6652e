/*
 * Keeps a hidden widget's list accessible in step with a vector of row names. The constructor
 * attaches and names the list; SetRows trims surplus items from the end, renames the rest and
 * appends new ones, signalling each change to the screen reader; the destructor drops the one
 * reference AttachHiddenWidget returned.
 */
#include "accessible/accessible_list.h"

#include "accessible/accessible_text.h"
#include "accessible/hidden_widget.h"

namespace zonero {

AccessibleList::AccessibleList(wxWindow& host, const wxString& name)
    : m_list(AttachHiddenWidget(host, zonero_items_get_type())) {
    atk_object_set_role(m_list, ATK_ROLE_LIST);
    atk_object_set_name(m_list, name.utf8_str().data());
}

AccessibleList::~AccessibleList() {
    g_object_unref(m_list);
}

void AccessibleList::SetRows(const std::vector<wxString>& names) {
    GPtrArray* items = AsItems(m_list)->items;
    // Items leave from the end only, so each remaining item's stored index still equals its
    // position in the array.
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
        ZoneroItem* item = AddItem(m_list, zonero_item_get_type(), ATK_ROLE_LIST_ITEM);
        SetAtkName(ATK_OBJECT(item), names[i]);
        g_signal_emit_by_name(m_list, "children-changed::add", static_cast<guint>(i), item);
    }
}

}  // namespace zonero
