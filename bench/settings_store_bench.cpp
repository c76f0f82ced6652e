// The settings store with settings files of growing size: a real one is under 4 KB, a
// hostile or corrupted one may hold megabytes of entries. Start-up reads eight settings
// before the window shows; exit writes the changed ones in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/profile_keys.h"
#include "store/settings_file_format.h"
#include "store/settings_store.h"
#include "tests/support/temporary_folder.h"

namespace zonero {

namespace {

// `bytes` of entries like a hand-grown file: many sections of numbered entries, with the
// program's own section at the end.
std::string SettingsText(std::size_t bytes) {
    std::string text;
    for (int section = 0; text.size() < bytes; ++section) {
        text += "[Section" + std::to_string(section) + "]\n";
        for (int entry = 0; entry < 100 && text.size() < bytes; ++entry) {
            text += "Entry" + std::to_string(entry) + "=value " + std::to_string(entry) + "\n";
        }
    }
    text += "[Settings]\nWidth=600\nHeight=480\nSwapButtons=1\n";
    return text;
}

class SettingsFile {
public:
    explicit SettingsFile(std::size_t bytes) : m_folder("zonero-bench") {
        std::ofstream(Path(), std::ios::binary) << SettingsText(bytes);
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    std::filesystem::path Path() const { return m_folder / "Zonero.conf"; }

private:
    test::TemporaryFolder m_folder;
};

void BM_ParseSettingsText(benchmark::State& state) {
    const std::string text = SettingsText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(store::ParseSettingsText(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseSettingsText)
    ->Arg(4 << 10)
    ->Arg(512 << 10)
    ->Arg(5 << 20)
    ->Unit(benchmark::kMillisecond);

// The reads before the window: eight single settings, as the windows ask for them.
void BM_EightReadsAtStart(benchmark::State& state) {
    const SettingsFile file(static_cast<std::size_t>(state.range(0)));
    const SettingsStore store(file.Path());
    for (auto _ : state) {
        for (const auto entry : {"Maximized", "Width", "Height", "Maximized", "SwapButtons",
                                 "AlwaysOnTop", "TextMode", "HighlightMode"}) {
            benchmark::DoNotOptimize(store.GetProfileInt(kSettingsSection, entry, 0));
        }
    }
}
BENCHMARK(BM_EightReadsAtStart)
    ->Arg(4 << 10)
    ->Arg(512 << 10)
    ->Arg(5 << 20)
    ->Unit(benchmark::kMillisecond);

// Exit: one transaction that changes one setting.
void BM_WriteOneSetting(benchmark::State& state) {
    const SettingsFile file(static_cast<std::size_t>(state.range(0)));
    const SettingsStore store(file.Path());
    int value = 0;
    for (auto _ : state) {
        store.WriteProfileInt(kSettingsSection, "Width", 600 + (++value % 2));
    }
}
BENCHMARK(BM_WriteOneSetting)
    ->Arg(4 << 10)
    ->Arg(512 << 10)
    ->Arg(5 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zonero
