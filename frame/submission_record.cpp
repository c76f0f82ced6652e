/*
 * Writes each submitted game to the game record at once, then amends that line as the par keeper
 * reports the board's par or the hint that fixed it. Both reports come from the keeper and are
 * passed to the window with CallAfter, so m_unsettled is used only on the window's thread. Each
 * unsettled game is keyed by its submission serial and keeps its line exactly as written, which
 * AmendGameRecord needs. A game leaves the map once the fixing hint is known and its par is
 * settled. Only the submission currently on the board updates the shown message.
 */
#include "frame/submission_record.h"

#include <ctime>
#include <utility>

#include <wx/translation.h>

#include "store/game_record_file.h"

namespace zonero {

namespace {

// "Par 8; your clues fixed the board at hint 9 of 14", or as much of it as is known.
wxString ParLine(const RecordedGame& game) {
    wxString par;
    if (game.par) {
        // A par of 8 reads "Par 8" when exact and "Par at most 8" otherwise.
        par = game.parExact ? wxString::Format(_("Par %d"), *game.par)
                            : wxString::Format(_("Par at most %d"), *game.par);
    }
    if (!game.fixedAt) {
        return par;
    }
    const wxString fixed = wxString::Format(_("your clues fixed the board at hint %d of %d"),
                                            *game.fixedAt, game.hints);
    // Without a par this is only the fixing clause; with both parts they are joined by "; ".
    return par.empty() ? fixed : par + "; " + fixed;
}

void TakePar(RecordedGame& game, const ParKeeper::Knowledge& known) {
    // Any other state leaves par unset, so a later OnParKnown can still fill it in.
    if (known.state == ParKeeper::Knowledge::State::Known) {
        game.par = known.par.Size();
        game.parExact = known.par.exact;
    }
}

}  // namespace

SubmissionRecord::SubmissionRecord(wxEvtHandler& window, Show show)
    : m_window(window),
      m_show(std::move(show)),
      m_parKeeper([this](std::uint32_t seed, const ParKeeper::Knowledge& knowledge) {
          m_window.CallAfter([this, seed, knowledge] { OnParKnown(seed, knowledge); });
      }) {}

void SubmissionRecord::AskPar(const Game& game) {
    if (m_parAsked || !game.IsSecretReady()) {
        return;
    }
    // Set even when the board has no number, so a board is asked about at most once until NewGame.
    m_parAsked = true;
    if (const auto number = game.BoardNumber()) {
        m_parKeeper.Request(*number);
    }
}

void SubmissionRecord::NewGame() {
    m_shownSubmission = 0;
    m_parAsked = false;
}

void SubmissionRecord::Record(const Game& played, bool right) {
    RecordedGame game;
    game.when = LocalTimeText(std::time(nullptr));
    game.number = played.BoardNumber();
    game.origin = played.Origin();
    game.hints = played.HintCount();
    game.right = right;
    if (game.number) {
        TakePar(game, m_parKeeper.Known(*game.number));
    }
    // A record that cannot be written is said on stderr; the game goes on.
    AppendToGameRecord(GameRecordPath(), game);
    // Serials start at 1, because 0 in m_shownSubmission means that nothing is shown.
    const std::uint64_t serial = ++m_submissions;
    m_unsettled[serial] = {game, false};
    m_shownSubmission = serial;
    // The par line waits for the fixing hint, so for now the message is either the chosen-board
    // note or "Board N".
    ShowSubmission(game, false);
    m_parKeeper.RequestFixedAt(played.Secret(), played.Clues(),
                               [this, serial](std::optional<int> fixedAt) {
                                   m_window.CallAfter([this, serial, fixedAt] {
                                       // The entry is still present here: only an Amend with
                                       // fixedAtKnown set to true erases it, and that first
                                       // happens in this callback.
                                       RecordedGame now = m_unsettled.at(serial).game;
                                       now.fixedAt = fixedAt;
                                       Amend(serial, now, true);
                                   });
                               });
}

void SubmissionRecord::OnParKnown(std::uint32_t seed, const ParKeeper::Knowledge& knowledge) {
    for (auto it = m_unsettled.begin(); it != m_unsettled.end();) {
        // Amending may settle the game, and erase it.
        const auto [serial, unsettled] = *it++;
        if (unsettled.game.number == seed && !unsettled.game.par) {
            RecordedGame now = unsettled.game;
            TakePar(now, knowledge);
            Amend(serial, now, unsettled.fixedAtKnown);
        }
    }
}

void SubmissionRecord::Amend(std::uint64_t serial, const RecordedGame& now, bool fixedAtKnown) {
    Unsettled& unsettled = m_unsettled.at(serial);
    // The old line is passed so that the record file can find the line as it was written.
    AmendGameRecord(GameRecordPath(), unsettled.game, now);
    unsettled = {now, fixedAtKnown};
    if (serial == m_shownSubmission) {
        ShowSubmission(now, fixedAtKnown);
    }
    // Par is settled once it is set, when the board has no number, or when the keeper's state for
    // that board is anything other than Unknown.
    const bool parSettled =
        now.par || !now.number ||
        m_parKeeper.Known(*now.number).state != ParKeeper::Knowledge::State::Unknown;
    if (fixedAtKnown && parSettled) {
        m_unsettled.erase(serial);
    }
}

void SubmissionRecord::ShowSubmission(const RecordedGame& game, bool fixedAtKnown) {
    const wxString parLine = fixedAtKnown ? ParLine(game) : wxString();
    wxString message;
    if (game.right && game.origin == BoardOrigin::Chosen) {
        message = _("A chosen board enters no high score table");
        if (!parLine.empty()) {
            message += ". " + parLine;
        }
    } else if (!parLine.empty()) {
        message = parLine;
    } else if (game.number) {
        // When there is neither a number nor a par line, the message is empty.
        message = wxString::Format(_("Board %u"), *game.number);
    }
    m_show(message);
}

}  // namespace zonero
