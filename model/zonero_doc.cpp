/*
 * Holds the next game's secret board as a shared future from the supply, and turns it into a
 * stored board only when the board is first asked for.
 */
#include "model/zonero_doc.h"

#include <utility>

namespace {

constexpr std::string_view kTitle = "blah";

}  // namespace

CZoneroDoc::CZoneroDoc(zonero::BoardSupply::Generator generator) : m_supply(std::move(generator)) {}

bool CZoneroDoc::OnNewDocument() {
    ClearBoard(m_guessBoard);
    m_pendingSecret = m_supply.TakeNext();
    return true;
}

Board& CZoneroDoc::SecretBoard() {
    // The get() call waits at most once per game, and clearing the future afterwards lets later
    // calls return the stored board directly.
    if (m_pendingSecret.valid()) {
        m_secretBoard = m_pendingSecret.get();
        m_pendingSecret = {};
    }
    return m_secretBoard;
}

void CZoneroDoc::SetTitle(std::string_view /*title*/) {
    m_strTitle = kTitle;
}
