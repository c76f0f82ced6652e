// The key names GTK writes beside the menu items, in the language of the program's own
// texts. A binary of its own: GTK reads those names once per process, when it first makes
// a menu item with a key, so no English menu may come before this test.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/translation.h>

#include "app/translations.h"
#include "frame/main_frame.h"
#include "res/resource_ids.h"
#include "tests/gui/frame/frame_test_support.h"

namespace zonero {

namespace {

using test::FramePtr;
using test::SharedBoardSource;
using test::SharedGame;

// The key text GTK draws beside a menu item: the label finds the item's key through the
// item's accelerator closure and writes it as gtk_accelerator_get_label does.
std::string ShownKey(wxMenuItem& item) {
    GList* closures = gtk_widget_list_accel_closures(item.GetMenuItem());
    std::string shown;
    for (GList* at = closures; at != nullptr; at = at->next) {
        auto* closure = static_cast<GClosure*>(at->data);
        GtkAccelGroup* group = gtk_accel_group_from_accel_closure(closure);
        const GtkAccelKey* key =
            group == nullptr ? nullptr
                             : gtk_accel_group_find(
                                   group,
                                   [](GtkAccelKey*, GClosure* found, gpointer wanted) -> gboolean {
                                       return found == wanted;
                                   },
                                   closure);
        if (key != nullptr) {
            gchar* text = gtk_accelerator_get_label(key->accel_key, key->accel_mods);
            shown = text;
            g_free(text);
        }
    }
    g_list_free(closures);
    return shown;
}

// Under a German session the menu says "Strg+N", as the German --help does, also where
// the German locale itself is not installed.
TEST(MenuKeyNames, GermanSessionShowsGermanKeyNames) {
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    SetUpTranslations(std::filesystem::path(ZONERO_TEST_BUILD_DIR) / "app" / "zonero");
    {
        FramePtr frame(new MainFrame(SharedGame(), SharedBoardSource()));
        wxMenuItem* newGame = frame->GetMenuBar()->FindItem(res::ID_FILE_NEW);
        ASSERT_NE(newGame, nullptr);
        EXPECT_EQ(ShownKey(*newGame), "Strg+N");
        // Every key the menus show, in German.
        wxMenuBar* bar = frame->GetMenuBar();
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
            for (wxMenuItem* item : bar->GetMenu(i)->GetMenuItems()) {
                const std::string shown = ShownKey(*item);
                for (const char* english : {"Ctrl", "Shift", "Delete", "Backspace"}) {
                    EXPECT_EQ(shown.find(english), std::string::npos)
                        << item->GetItemLabel() << ": " << shown;
                }
            }
        }
    }
    wxTranslations::Set(nullptr);
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

}  // namespace

}  // namespace zonero
