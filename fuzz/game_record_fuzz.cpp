// libFuzzer target: any bytes as the record of games. Every game the reader takes must
// be written back in a form that reads as the same games with nothing said; a damaged
// file must be set aside byte for byte and leave a sound record holding the games that
// could be read. Anything else aborts so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/regular_file.h"
#include "fuzz/fuzz_folder.h"
#include "model/game_record.h"
#include "store/game_record_file.h"

using namespace zonero;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "game_record_fuzz: %s\n", what);
    std::abort();
}

std::filesystem::path& RecordFile() {
    static std::filesystem::path s_file;
    return s_file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RecordFile() = fuzz::FuzzFolder() / "games";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedRecord decoded = DecodeGameRecord(bytes);
    const std::string encoded = EncodeGameRecord(decoded.games);
    const DecodedRecord again = DecodeGameRecord(encoded);
    if (!again.problem.empty() || again.games != decoded.games) {
        Fail("the games read do not read back as themselves");
    }

    const std::filesystem::path& file = RecordFile();
    if (!fuzz::WriteWholeFile(file, bytes)) {
        Fail("cannot write the input");
    }
    const GameRecordResult read = ReadGameRecord(file);
    if (read.games != decoded.games) {
        Fail("the file gave other games than its text");
    }
    const FileBytes now = ReadRegularFile(file, kMaxGameRecordBytes);
    const bool damaged = !decoded.problem.empty();
    if (damaged && !decoded.games.empty() && now.bytes != encoded) {
        Fail("a damaged file's readable games were not kept");
    }
    if (!damaged && now.bytes != bytes) {
        Fail("a sound file was changed by reading it");
    }
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::FuzzFolder())) {
        if (entry.path().filename().string().starts_with("games.damaged-")) {
            ++setAside;
            if (ReadRegularFile(entry.path(), 2 * kMaxGameRecordBytes + size).bytes != bytes) {
                Fail("the file set aside is not the file as it was");
            }
            std::filesystem::remove(entry.path());
        }
    }
    if (setAside != (damaged ? 1 : 0)) {
        Fail("a damaged file was not set aside once, or a sound one was");
    }
    std::filesystem::remove(file);
    return 0;
}
