#include "model/zonero_doc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <future>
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
    EXPECT_TRUE(IsValidSecretBoard(doc.SecretBoard()));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    const Board first = doc.SecretBoard();

    doc.m_guessBoard.fill(3);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(IsValidSecretBoard(doc.SecretBoard()));
    EXPECT_EQ(doc.m_guessBoard, Board{});
    EXPECT_NE(doc.SecretBoard(), first) << "successive games come from different seeds";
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
    EXPECT_EQ(doc.SecretBoard(), GenerateBoardFromSeed(kFirstSeed).board);

    // At once, while the background run is still going.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.SecretBoard(), GenerateBoardFromSeed(kFirstSeed + 1).board);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.SecretBoard(), GenerateBoardFromSeed(kFirstSeed + 2).board);
}

TEST(CZoneroDoc, ANewGameDoesNotWaitForItsBoard) {
    auto released = std::make_shared<std::promise<void>>();
    std::shared_future<void> release = released->get_future().share();
    CZoneroDoc doc([release] {
        release.wait();
        return StartingBoard(3);
    });
    std::promise<void> started;
    std::future<void> returned = started.get_future();
    std::thread newGame([&] {
        doc.OnNewDocument();
        started.set_value();
    });
    // Generous: only a new game that waits for the held-up run can miss it.
    const bool quick = returned.wait_for(30s) == std::future_status::ready;
    released->set_value();
    newGame.join();
    EXPECT_TRUE(quick) << "the new game waited for the generation of its board";
    EXPECT_EQ(doc.SecretBoard(), StartingBoard(3)) << "the secret board waits for it instead";
}

}  // namespace
