#include "accessible/hidden_widget.h"

#include <gtk/gtk.h>
#include <wx/nativewin.h>

namespace zonero {

wxNativeWindow* AttachHiddenWidget(wxWindow& host, GtkWidget* widget) {
    auto* proxy = new wxNativeWindow(&host, wxID_ANY, widget);
    proxy->Hide();
    gtk_widget_show(widget);
    return proxy;
}

}  // namespace zonero
