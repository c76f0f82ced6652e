#pragma once

#include <string>
#include <string_view>

#include "model/board.h"

// The game in progress: the secret board and the player's guess. Each new game takes
// the board generated in the background and at once starts generating the next one.
class CZoneroDoc {
public:
    CZoneroDoc();
    ~CZoneroDoc();
    CZoneroDoc(const CZoneroDoc&) = delete;
    CZoneroDoc& operator=(const CZoneroDoc&) = delete;

    // Clears the guess, installs the next secret board (waiting for its generation
    // if it is still running) and starts generating the one after. Always true.
    bool OnNewDocument();

    // The document has no content and keeps the title "blah" whatever it is given.
    void SetTitle(std::string_view title);
    const std::string& GetTitle() const { return m_strTitle; }

    Board m_secretBoard{};
    Board m_guessBoard{};

private:
    std::string m_strTitle = "blah";
};
