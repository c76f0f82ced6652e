// The two dialogs the Game menu opens through the view.
#include <wx/toplevel.h>

#include "dialogs/high_score_dlg.h"
#include "dialogs/modal_runner.h"
#include "dialogs/settings_change.h"
#include "dialogs/settings_dlg.h"
#include "panel/clue_list_box.h"
#include "view/always_on_top.h"
#include "view/zonero_view.h"

void CZoneroView::OnSettings() {
    CClueListBox* list = FindClueList();
    if (list == nullptr) {
        return;
    }
    const InterfaceSettings current{list->GetTextMode(), list->GetHighlightMode(), m_bSwapButtons,
                                    m_bAlwaysOnTop};
    CSettingsDlg dlg(GetParent());
    dlg.SetFields(FieldsForDialog(current));
    if (RunModal(dlg) != wxID_OK) {
        return;
    }
    const SettingsChange change = ApplySettingsDialog(current, dlg.GetFields());
    if (change.bRepaintClueList) {
        list->Refresh(true);
    }
    if (change.topmost != TopmostChange::None) {
        ApplyAlwaysOnTop(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)),
                         change.topmost == TopmostChange::On);
    }
    // Stored in memory only: the list and the view write them back when they are
    // destroyed at the end of the program.
    list->SetTextMode(change.next.nTextMode);
    list->SetHighlightMode(change.next.nHighlightMode);
    m_bSwapButtons = change.next.bSwapButtons;
    m_bAlwaysOnTop = change.next.bAlwaysOnTop;
}

void CZoneroView::OnHighScore() {
    CHighScoreDlg dlg(GetParent());
    RunModal(dlg);
}
