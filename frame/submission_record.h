#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <wx/event.h>
#include <wx/string.h>

#include "model/game.h"
#include "model/game_record.h"
#include "model/solver/solver.h"

namespace zonero {

// The record of the games submitted in this window: each game is recorded at once, so
// that a close before the answers come loses none, and its line is completed with the
// board's par and the hint that fixed it as the par keeper's thread finds them. Says
// in words what became of the game on the board.
class SubmissionRecord {
public:
    using Show = std::function<void(const wxString& message)>;

    // Answers come to `window`'s thread; `show` hears each new message.
    SubmissionRecord(wxEvtHandler& window, Show show);

    // Asks the par keeper about the game's board once its secret is there, never waiting
    // for it.
    void AskPar(const Game& game);
    void NewGame();
    void Record(const Game& game, bool right);

private:
    void OnParKnown(std::uint32_t seed, const ParKeeper::Knowledge& knowledge);
    // Writes what became known of a recorded game into the record, and shows it.
    void Amend(std::uint64_t serial, const RecordedGame& now, bool fixedAtKnown);
    void ShowSubmission(const RecordedGame& game, bool fixedAtKnown);

    wxEvtHandler& m_window;
    Show m_show;
    // Games recorded before their par or the hint that fixed their board was known, by
    // submission, as the record holds them.
    struct Unsettled {
        RecordedGame game;
        bool fixedAtKnown = false;
    };
    std::map<std::uint64_t, Unsettled> m_unsettled;
    std::uint64_t m_submissions = 0;
    std::uint64_t m_shownSubmission = 0;  // the game on the board, once submitted; else 0
    bool m_parAsked = false;              // for the board on the window
    // Last: destroyed first, so that its thread has ended before anything it reports to.
    ParKeeper m_parKeeper;
};

}  // namespace zonero
