// The program's texts in German under a German locale, from the catalogue this build
// compiled, and a settings file that does not depend on the language.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

#include "app/document_files.h"
#include "app/translations.h"
#include "dialogs/modal_runner.h"
#include "dialogs/rules_dialog.h"
#include "frame/good_job_dialog.h"
#include "frame/main_menu.h"
#include "panel/clue_panel.h"
#include "res/resource_ids.h"
#include "store/settings_store.h"
#include "tests/gui/frame/frame_test_support.h"

namespace zonero {

namespace {

using test::ClearStore;
using test::FramePtr;
using test::PumpEvents;
using test::SharedBoardSource;
using test::SharedGame;

// The language variables as a user's session sets them, restored afterwards.
class ScopedLanguage {
public:
    // All four variables are cleared before LANG alone is set. In gettext's lookup, LANGUAGE,
    // LC_ALL and LC_MESSAGES take precedence over LANG, so any of them left over from the test
    // runner's session would decide the language instead.
    explicit ScopedLanguage(const char* lang) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // std::nullopt records a variable that was unset, so the destructor unsets it again
            // rather than setting it to an empty value.
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
        // The program as it starts from this build folder.
        SetUpTranslations(std::filesystem::path(ZONERO_TEST_BUILD_DIR) / "app" / "zonero");
    }
    ~ScopedLanguage() {
        // Removes the catalogue that the constructor installed, so later tests start with no
        // translations in place.
        wxTranslations::Set(nullptr);
        // m_saved was filled in kNames order, so index i pairs each saved value with its variable
        // name.
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (m_saved[i]) {
                ::setenv(kNames[i], m_saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }
    // Copying is deleted because each copy's destructor would restore the environment again.
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

// Searches every menu for the item with this command id and returns its full label, including
// mnemonic and accelerator, for example "&Neues Spiel\tCtrl+N".
wxString MenuItemLabel(MainFrame& frame, int command) {
    return frame.GetMenuBar()->FindItem(command)->GetItemLabel();
}

// Looks the child up under the clue panel by id; the panel's buttons reuse menu command ids, as
// ID_FILE_NEW shows.
wxString ButtonLabel(MainFrame& frame, int id) {
    return frame.GetPanel().FindWindow(id)->GetLabel();
}

// The store is cleared and the language set before the frame is built, because labels, prompts and
// tooltips are read when the frame is constructed.
TEST(TranslationTest, GermanLocaleShowsGermanMenusPanelAndDialogs) {
    ClearStore();
    const ScopedLanguage german("de_DE.UTF-8");
    FramePtr frame(new MainFrame(SharedGame(), SharedBoardSource()));
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), "&Spiel");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Hilfe");
    // The accelerator part after the tab stays "Ctrl+N" in the German label, so that wxWidgets can
    // still parse it into a key; the GetAccel check below relies on this.
    EXPECT_EQ(MenuItemLabel(*frame, res::ID_FILE_NEW), "&Neues Spiel\tCtrl+N");
    EXPECT_EQ(MenuItemLabel(*frame, res::ID_RULES), "Zonero-&Regeln...");
    EXPECT_EQ(bar->FindItem(res::ID_FILE_NEW)->GetHelp(), "Ein neues Spiel beginnen");
    // wxString::FromUTF8 is needed because the literal holds non-ASCII letters; a plain const
    // char* would be converted through the current locale's encoding.
    EXPECT_EQ(ButtonLabel(*frame, res::IDC_SUBMIT_GUESS), wxString::FromUTF8("Lösung prüfen"));
    EXPECT_EQ(ButtonLabel(*frame, res::ID_FILE_NEW), "Neues Spiel");
    // Each prompt and tooltip is a text of its own in the catalogue.
    EXPECT_EQ(bar->FindItem(res::ID_APP_EXIT)->GetHelp(),
              "Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen");
    EXPECT_EQ(frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS)->GetToolTipText(),
              wxString::FromUTF8("Lösung prüfen"));
    EXPECT_EQ(frame->GetPanel().FindWindow(res::ID_FILE_NEW)->GetToolTipText(), "Neues Spiel");
    // Pane 0 is the message pane.
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Bereit");
    // The accelerator in the menu text still works as the key.
    EXPECT_NE(bar->FindItem(res::ID_FILE_NEW)->GetAccel(), nullptr);

    std::vector<wxString> titles;
    std::vector<wxString> checkBoxes;
    std::vector<wxString> clipped;
    {
        // The hook answers every modal dialog instead of showing it. It records the title and the
        // labels of the direct checkbox children, and lists a label as clipped when its best
        // width, measured from its position, runs past the dialog's client width. It then returns
        // wxID_CANCEL as the dialog's result.
        ScopedModalHook hook([&](wxDialog& dlg) {
            titles.push_back(dlg.GetTitle());
            for (wxWindow* child : dlg.GetChildren()) {
                // GetChildren returns only direct children, so checkboxes nested inside another
                // window would not be collected.
                if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
                    checkBoxes.push_back(box->GetLabel());
                    // The whole label stands inside the dialog.
                    if (box->GetPosition().x + box->GetBestSize().x > dlg.GetClientSize().x) {
                        clipped.push_back(box->GetLabel());
                    }
                }
            }
            return wxID_CANCEL;
        });
        wxCommandEvent settings(wxEVT_MENU, res::ID_SETTINGS);
        // The menu event goes straight to the frame and runs the settings handler without any
        // pointer or keyboard input.
        frame->ProcessWindowEvent(settings);
    }
    // Exactly one dialog must have opened, with the German title.
    EXPECT_EQ(titles, std::vector<wxString>{"Zonero-Einstellungen"});
    EXPECT_EQ(checkBoxes, (std::vector<wxString>{
                              "Hinweise als Grafik", "Maustasten tauschen", "Immer im Vordergrund",
                              "Hinweise hervorheben", "Melden, wenn das Brett feststeht",
                              "Farbsymbole zeigen", "Das unvollendete Spiel fortsetzen"}));
    // An empty list means that no German checkbox label is wider than the dialog.
    EXPECT_EQ(clipped, std::vector<wxString>{});

    // The function returns the error message as text. This checks the German quotation marks, the
    // path inserted into the message and the second line after the newline.
    EXPECT_EQ(OpenDocumentFile("/nonexistent/game.znr"),
              "„/nonexistent/game.znr“ kann nicht geöffnet werden.\nDie Datei gibt es nicht.");

    const wxString rules = RulesDialog::RulesText();
    // On failure, only the first 40 bytes of the UTF-8 text are printed.
    EXPECT_TRUE(rules.StartsWith("ZIEL:")) << rules.utf8_string().substr(0, 40);
    EXPECT_NE(rules.Find(wxString::FromUTF8("„Lösung prüfen“")), wxNOT_FOUND);
}

TEST(TranslationTest, UnknownLanguageAndCLocaleStayEnglish) {
    // Each iteration has its own ScopedLanguage, so the environment is restored before the next
    // locale is tried. All three are expected to show the untranslated English texts.
    for (const char* lang : {"C.UTF-8", "xx_YY.UTF-8", "en_GB.UTF-8"}) {
        ClearStore();
        const ScopedLanguage other(lang);
        FramePtr frame(new MainFrame(SharedGame(), SharedBoardSource()));
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&Game") << lang;
        EXPECT_EQ(MenuItemLabel(*frame, res::ID_APP_EXIT), "E&xit") << lang;
        EXPECT_EQ(ButtonLabel(*frame, res::IDC_SUBMIT_GUESS), "Submit Guess") << lang;
        EXPECT_TRUE(RulesDialog::RulesText().StartsWith("OBJECTIVE:\n\n")) << lang;
    }
}

// One short session that writes every kind of entry: the window's size, the interface
// settings, a high score under the offered name and the last user. Answers the bytes of
// the settings file and what the Good Job dialog said.
struct Session {
    // The raw bytes of the settings file, read after the frame is gone.
    std::string file;
    wxString caption;
    wxString message;
};

Session PlaySession() {
    ClearStore();
    // Each session starts a new game on SharedBoard, so both languages play the same board.
    Game& game = SharedGame();
    game.NewGame(test::SharedBoard());
    Session session;
    {
        FramePtr frame(new MainFrame(game, SharedBoardSource()));
        frame->Show();
        PumpEvents(300);
        // The reference dynamic_cast throws std::bad_cast if a dialog other than GoodJobDialog
        // opens, so an unexpected dialog ends the session with an error.
        ScopedModalHook hook([&](wxDialog& dlg) {
            auto& goodJob = dynamic_cast<GoodJobDialog&>(dlg);
            session.caption = goodJob.GetTitle();
            session.message = goodJob.m_message;
            return wxID_OK;  // the offered name, as the user leaves it
        });
        // Painting the secret itself makes the submission correct with no hints asked, which the
        // expected message "only 0 hints" reflects.
        test::PaintGuess(game, game.Secret());
        wxWindow* submit = frame->GetPanel().FindWindow(res::IDC_SUBMIT_GUESS);
        wxCommandEvent click(wxEVT_BUTTON, res::IDC_SUBMIT_GUESS);
        // The button is set as the event object, so the handler sees the click as coming from that
        // button.
        click.SetEventObject(submit);
        submit->ProcessWindowEvent(click);
        frame->Close();
    }
    // The file is opened only after the block above has ended, once the frame is closed and
    // destroyed. Binary mode keeps the bytes exactly as written, so the two files can be compared
    // byte for byte.
    std::ifstream in(Profile().Path(), std::ios::binary);
    session.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return session;
}

TEST(TranslationTest, SettingsFileIsTheSameInGermanAndEnglish) {
    Session english;
    Session german;
    {
        // Each language lives in its own scope, so English is fully restored before the German
        // session starts.
        const ScopedLanguage language("en_US.UTF-8");
        english = PlaySession();
    }
    {
        const ScopedLanguage language("de_DE.UTF-8");
        german = PlaySession();
    }
    EXPECT_EQ(english.caption, "Good Job!");
    EXPECT_EQ(english.message, "You finished using only 0 hints");
    EXPECT_EQ(german.caption, "Gut gemacht!");
    EXPECT_EQ(german.message, "Geschafft mit nur 0 Hinweisen");
    // The English file must hold both texts. Then the byte equality below also shows that the
    // German session stored them unchanged rather than translated.
    ASSERT_NE(english.file.find("Anonymous"), std::string::npos) << english.file;
    ASSERT_NE(english.file.find("Nobody"), std::string::npos) << english.file;
    EXPECT_EQ(german.file, english.file);
}

}  // namespace

}  // namespace zonero
