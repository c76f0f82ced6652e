#include "model/zonero_doc.h"

#include <system_error>

#include "model/board_generator.h"
#include "model/thread_priority.h"

namespace {

constexpr std::string_view kTitle = "blah";

// Touches nothing of the document: a run still going when the document is gone only
// writes g_generatedBoard, which is never destroyed.
void RunGenerator(CZoneroDoc::GeneratorProc generator, bool lowestPriority) {
    if (lowestPriority) {
        LowerCurrentThreadPriority();
    }
    generator();
}

}  // namespace

CZoneroDoc::CZoneroDoc() : CZoneroDoc(&GenerateBoard) {}

CZoneroDoc::CZoneroDoc(GeneratorProc generator) : m_pfnGenerator(generator) {}

CZoneroDoc::~CZoneroDoc() {
    if (m_generatorThread.joinable()) {
        m_generatorThread.detach();
    }
}

bool CZoneroDoc::StartGeneratorThread(bool lowestPriority) {
    try {
        m_generatorThread = std::thread(RunGenerator, m_pfnGenerator, lowestPriority);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool CZoneroDoc::OnNewDocument() {
    ClearBoard(m_guessBoard);
    // No run is pending at the first game, or when the last background start failed.
    if (!m_generatorThread.joinable() && !StartGeneratorThread(false)) {
        // No thread at all: generate here rather than hand over a stale board.
        m_pfnGenerator();
    }
    WaitForBackgroundGeneration();
    m_secretBoard = g_generatedBoard;
    StartGeneratorThread(true);
    return true;
}

void CZoneroDoc::SetTitle(std::string_view /*title*/) {
    m_strTitle = kTitle;
}

void CZoneroDoc::WaitForBackgroundGeneration() {
    if (m_generatorThread.joinable()) {
        m_generatorThread.join();
    }
}
