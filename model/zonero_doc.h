#pragma once

#include <future>
#include <string>
#include <string_view>

#include "model/board.h"
#include "model/board_supply.h"

// The game in progress: the secret board and the player's guess. Each new game takes
// the board prepared in the background; the supply then prepares the next one.
class CZoneroDoc {
public:
    // Boards seeded from the clock; the first one is being prepared from here on.
    CZoneroDoc() = default;
    explicit CZoneroDoc(zonero::BoardSupply::Generator generator);

    // Clears the guess and takes the next secret board, whose generation may still be
    // running: nothing waits for it until the secret board is needed. Always true.
    bool OnNewDocument();

    // The secret board of the game in progress, once its generation has ended: the first
    // call of a game waits for it.
    Board& SecretBoard();

    // The document has no content and keeps the title "blah" whatever it is given.
    void SetTitle(std::string_view title);
    const std::string& GetTitle() const { return m_strTitle; }

    Board m_guessBoard{};

private:
    zonero::BoardSupply m_supply;
    // The board of this game while its generation may still run; invalid once taken.
    std::shared_future<Board> m_pendingSecret;
    Board m_secretBoard{};
    std::string m_strTitle = "blah";
};
