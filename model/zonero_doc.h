#pragma once

#include <string>
#include <string_view>

#include "model/board.h"
#include "model/board_supply.h"

// The game in progress: the secret board and the player's guess. Each new game takes
// the board prepared in the background; the supply then prepares the next one.
class CZoneroDoc {
public:
    // Boards seeded from the clock.
    CZoneroDoc() = default;
    explicit CZoneroDoc(zonero::BoardSupply::Generator generator);

    // Clears the guess and installs the next secret board, waiting for its generation if
    // it is still running. Always true.
    bool OnNewDocument();

    // The document has no content and keeps the title "blah" whatever it is given.
    void SetTitle(std::string_view title);
    const std::string& GetTitle() const { return m_strTitle; }

    Board m_secretBoard{};
    Board m_guessBoard{};

private:
    zonero::BoardSupply m_supply;
    std::string m_strTitle = "blah";
};
