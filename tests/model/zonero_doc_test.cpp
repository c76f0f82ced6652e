#include "model/zonero_doc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "model/board_generator.h"

namespace {

using namespace std::chrono_literals;

TEST(CZoneroDoc, TitleStaysBlah) {
    CZoneroDoc doc;
    EXPECT_EQ(doc.GetTitle(), "blah");
    for (const char* title : {"Untitled", "game.znr", "/home/someone/My Game.ZNR", ""}) {
        doc.SetTitle(title);
        EXPECT_EQ(doc.GetTitle(), "blah") << title;
    }
}

// The real game path: seeded from the clock, the second game from the background run.
TEST(CZoneroDoc, ClockSeededGamesAreValidAndDiffer) {
    CZoneroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(IsValidSecretBoard(doc.m_secretBoard));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    const Board first = doc.m_secretBoard;

    doc.m_guessBoard.fill(3);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(IsValidSecretBoard(doc.m_secretBoard));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    EXPECT_NE(doc.m_secretBoard, first) << "successive games come from different seeds";
}

TEST(GenerateBoardFromClock, SeedsFromTheNextSecond) {
    const std::time_t before = std::time(nullptr);
    const GenerationResult result = GenerateBoardFromClock();
    EXPECT_GT(result.seed, static_cast<std::uint32_t>(before));
    EXPECT_LE(result.seed, static_cast<std::uint32_t>(std::time(nullptr)));
    EXPECT_EQ(result.board, GenerateBoardFromSeed(result.seed).board);
}

// Seeds counted up from kFirstSeed, so each game's board is known.
constexpr std::uint32_t kFirstSeed = 500;

TEST(CZoneroDoc, EachGameTakesTheBoardGeneratedInTheBackground) {
    auto nextSeed = std::make_shared<std::atomic<std::uint32_t>>(kFirstSeed);
    CZoneroDoc doc([nextSeed] {
        const std::uint32_t seed = (*nextSeed)++;
        // Slow enough that a hand-over without waiting for the run would read a stale board.
        std::this_thread::sleep_for(30ms);
        return GenerateBoardFromSeed(seed).board;
    });
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_secretBoard, GenerateBoardFromSeed(kFirstSeed).board);

    // At once, while the background run is still going.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_secretBoard, GenerateBoardFromSeed(kFirstSeed + 1).board);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_secretBoard, GenerateBoardFromSeed(kFirstSeed + 2).board);
}

}  // namespace
