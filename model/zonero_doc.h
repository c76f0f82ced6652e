#pragma once

#include <string>
#include <string_view>
#include <thread>

#include "model/board.h"

// The game in progress: the secret board and the player's guess. Each new game takes
// the board generated in the background and at once starts generating the next one.
class CZoneroDoc {
public:
    // A generation run as a thread procedure: it leaves its board in g_generatedBoard.
    using GeneratorProc = int (*)();

    // Boards come from GenerateBoard, seeded from the clock.
    CZoneroDoc();
    explicit CZoneroDoc(GeneratorProc generator);
    // Does not wait for a generation still running: it ends with the process.
    ~CZoneroDoc();
    CZoneroDoc(const CZoneroDoc&) = delete;
    CZoneroDoc& operator=(const CZoneroDoc&) = delete;

    // Clears the guess, installs the next secret board (waiting for its generation
    // if it is still running) and starts generating the one after. Always true.
    bool OnNewDocument();

    // The document has no content and keeps the title "blah" whatever it is given.
    void SetTitle(std::string_view title);
    const std::string& GetTitle() const { return m_strTitle; }

    // Waits until the background generation, if any, has ended. For an orderly end
    // where another document follows in the same process (tests); the game itself
    // never waits for it.
    void WaitForBackgroundGeneration();

    Board m_secretBoard{};
    Board m_guessBoard{};

private:
    bool StartGeneratorThread(bool lowestPriority);

    GeneratorProc m_pfnGenerator;
    // The last generator thread started; not joinable when none runs or none could be
    // started. The end of that thread is the only hand-over of g_generatedBoard.
    std::thread m_generatorThread;
    std::string m_strTitle = "blah";
};
