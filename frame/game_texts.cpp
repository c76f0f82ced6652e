#include "frame/game_texts.h"

#include <wx/string.h>
#include <wx/translation.h>

namespace zonero {

std::string HintsPaneText(int hints) {
    return wxString::Format(_("Hints %d "), hints).utf8_string();
}

// The same text for one hint and for many in English; a catalogue may tell them apart.
std::string GoodJobDialogMessage(int hints) {
    const auto count = static_cast<unsigned>(hints < 0 ? 0 : hints);
    return wxString::Format(wxPLURAL("You finished using only %d hints",
                                     "You finished using only %d hints", count),
                            hints)
        .utf8_string();
}

std::string GoodJobBoxMessage(int hints) {
    return GoodJobDialogMessage(hints) + ".";
}

}  // namespace zonero
