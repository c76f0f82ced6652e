// libFuzzer target: any bytes as the file of the unfinished game. Reading it must give a
// sound game or a reason, never both and never neither. A game it gives must continue in
// a Game, be written back byte for byte as it was read (the form has one spelling), and
// read back as the same game. Anything else aborts so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "model/game.h"
#include "model/saved_game_format.h"
#include "store/saved_game_file.h"

using namespace zonero;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "saved_game_fuzz: %s\n", what);
    std::abort();
}

// The file each input is written to, in the run's folder.
std::filesystem::path& GameFile() {
    static std::filesystem::path s_file;
    return s_file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GameFile() = fuzz::FuzzFolder() / "unfinished-game";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!fuzz::WriteWholeFile(GameFile(), bytes)) {
        Fail("cannot write the input file");
    }
    const zonero::SavedGameRead read = zonero::ReadSavedGame(GameFile());
    if (read.game.has_value() == !read.problem.empty()) {
        Fail("a read gave both a game and a reason, or neither");
    }
    if (!read.game) {
        return 0;
    }
    zonero::Game game;
    if (!game.Resume(*read.game) || game.Saved() != *read.game) {
        Fail("an accepted game does not continue as read");
    }
    if (zonero::EncodeSavedGame(*read.game) != bytes) {
        Fail("an accepted file is not written back as it was read");
    }
    if (!zonero::WriteSavedGame(GameFile(), game.Saved(), 0).problem.empty()) {
        Fail("an accepted game cannot be written back");
    }
    const zonero::SavedGameRead again = zonero::ReadSavedGame(GameFile());
    if (!again.game || *again.game != *read.game) {
        Fail("a written game does not read back");
    }
    return 0;
}
