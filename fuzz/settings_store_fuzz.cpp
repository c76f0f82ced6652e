// libFuzzer target: any bytes as the settings file. The program's reads must give a value
// or the default, and a write afterwards must succeed, read back, and keep every entry
// that could be read before it. Anything else aborts so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "model/preferences.h"
#include "store/profile_keys.h"
#include "store/settings_store.h"
#include "tests/support/settings_map.h"

using namespace zonero;

namespace {

using EntryMap = std::map<std::pair<std::string, std::string>, std::string>;

// Names match without regard to ASCII case: one entry is one key in lower case.
std::string Lower(std::string_view name) {
    std::string text(name);
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// Every entry, with section and name in lower case.
EntryMap AllEntries(const SettingsStore& store) {
    EntryMap entries;
    for (const auto& [section, named] : test::AsMap(store.Snapshot())) {
        for (const auto& [name, value] : named) {
            entries[{Lower(section), Lower(name)}] = value;
        }
    }
    return entries;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "settings_store_fuzz: %s\n", what);
    std::abort();
}

// The file each input is written to, in the run's folder.
std::filesystem::path& StoreFile() {
    static std::filesystem::path s_file;
    return s_file;
}

// Every read parses the whole file, so one read of each kind the program makes stands
// for the others: an integer setting, the name, and a high score row of each type.
void ReadAsTheProgramDoes(const SettingsStore& store) {
    static_cast<void>(store.GetProfileInt(kSettingsSection, "Width", Preferences{}.width));
    static_cast<void>(store.GetProfileString(kSettingsSection, kLastUserKey, kDefaultLastUser));
    static_cast<void>(store.GetProfileString(kNamesSection, "9", kDefaultName));
    static_cast<void>(store.GetProfileInt(kScoresSection, "9", kDefaultScore));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StoreFile() = fuzz::FuzzFolder() / "Zonero.conf";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!fuzz::WriteWholeFile(StoreFile(), bytes)) {
        Fail("cannot write the input file");
    }
    const SettingsStore store(StoreFile());
    ReadAsTheProgramDoes(store);

    // Write back a value that came out of the file, as "Good Job!" stores the name the
    // player was offered: whatever a read returns must be storable.
    const std::string name = store.GetProfileString(kNamesSection, "0", kDefaultName);
    EntryMap expected = AllEntries(store);
    expected[{Lower(kSettingsSection), Lower(kLastUserKey)}] = name;
    if (!store.Transact(
            [&](SettingsEntries& entries) { entries.Set(kSettingsSection, kLastUserKey, name); })) {
        Fail("a write to a readable file failed");
    }
    if (store.GetProfileString(kSettingsSection, kLastUserKey, "") != name) {
        Fail("the written value does not read back");
    }
    if (AllEntries(store) != expected) {
        Fail("the write changed or lost another entry");
    }
    return 0;
}
