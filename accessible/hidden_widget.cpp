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
    const std::string name = std::string("ZoneroHidden") + g_type_name(accessibleType);
    if (const GType known = g_type_from_name(name.c_str()); known != 0) {
        return known;
    }
    GTypeQuery parent{};
    g_type_query(GTK_TYPE_WIDGET, &parent);
    GTypeInfo info{};
    info.class_size = static_cast<guint16>(parent.class_size);
    info.class_init = SetAccessibleType;
    info.class_data = GSIZE_TO_POINTER(accessibleType);
    info.instance_size = static_cast<guint16>(parent.instance_size);
    return g_type_register_static(GTK_TYPE_WIDGET, name.c_str(), &info, GTypeFlags{});
}

}  // namespace

wxNativeWindow* AttachHiddenWidget(wxWindow& host, GType accessibleType) {
    GtkWidget* widget = GTK_WIDGET(g_object_new(WidgetTypeFor(accessibleType), nullptr));
    // No window of its own: the pointer and the paint stay with the host beneath.
    gtk_widget_set_has_window(widget, FALSE);
    auto* proxy = new wxNativeWindow(&host, wxID_ANY, widget);
    proxy->Hide();
    gtk_widget_show(widget);
    return proxy;
}

AtkObject* RefAccessible(wxNativeWindow& proxy) {
    return ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(proxy.GetHandle())));
}

AtkStateSet* NewItemStates(AtkObject* parent) {
    AtkStateSet* states = atk_state_set_new();
    atk_state_set_add_states(
        states, std::array{ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE}.data(), 3);
    if (AtkStateSet* parentStates = atk_object_ref_state_set(parent); parentStates != nullptr) {
        if (atk_state_set_contains_state(parentStates, ATK_STATE_SHOWING)) {
            atk_state_set_add_state(states, ATK_STATE_SHOWING);
        }
        g_object_unref(parentStates);
    }
    return states;
}

}  // namespace zonero
