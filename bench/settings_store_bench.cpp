// The settings store with settings files of growing size: a real one is under 4 KB, a
// hostile or corrupted one may hold up to the 16 MB the store reads. Start-up reads eight
// settings before the window shows; exit writes the changed ones in one transaction.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "store/profile_keys.h"
#include "store/settings_file_format.h"
#include "store/settings_store.h"
#include "tests/support/hostile_settings.h"
#include "tests/support/temporary_folder.h"

namespace zonero {

namespace {

using test::HostileSettingsText;
using test::HostileShape;

class SettingsFile {
public:
    explicit SettingsFile(std::size_t bytes) : m_folder("zonero-bench") {
        std::ofstream(Path(), std::ios::binary) << HostileSettingsText(HostileShape::kFlat, bytes);
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    std::filesystem::path Path() const { return m_folder / "Zonero.conf"; }

private:
    test::TemporaryFolder m_folder;
};

// Time against size, 1 KB to 16 MB, for each shape, of a reading and one setting read from
// it: each grows linearly.
void ParseOfShape(benchmark::State& state, HostileShape shape) {
    const std::string text = HostileSettingsText(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ReadProfileInt(SettingsEntries(std::make_shared<const std::string>(text)),
                           kSettingsSection, "Width", 0));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// What a start and an exit cost the store with a file of each shape just under the
// 16 MB it reads, against a normal file (the first, 4 KB flat): one parse, and one
// rewrite for a changed setting.
void ParseAndRewrite(benchmark::State& state, HostileShape shape, std::size_t bytes) {
    const std::string text = HostileSettingsText(shape, bytes);
    int width = 0;
    for (auto _ : state) {
        auto entries = SettingsEntries(std::make_shared<const std::string>(text));
        SetProfileInt(entries, kSettingsSection, "Width", ++width);
        benchmark::DoNotOptimize(RewriteSettingsText(entries));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
constexpr std::pair<const char*, HostileShape> kShapes[] = {
    {"flat", HostileShape::kFlat},
    {"nested_headers", HostileShape::kNestedHeaders},
    {"crlf_lines", HostileShape::kCrLfLines},
    {"crlf_sections", HostileShape::kCrLfSections},
    {"repeated_sections", HostileShape::kRepeatedSections},
    {"long_line", HostileShape::kLongLine},
    {"many_entries", HostileShape::kManyEntries},
};

const bool kShapesRegistered = [] {
    for (const auto& [name, shape] : kShapes) {
        benchmark::RegisterBenchmark((std::string("ParseOfShape/") + name).c_str(), ParseOfShape,
                                     shape)
            ->RangeMultiplier(4)
            ->Range(1 << 10, 16 << 20)
            ->Complexity(benchmark::oN)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("ParseAndRewrite/normal_4kb", ParseAndRewrite, HostileShape::kFlat,
                                 4 << 10)
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, shape] : kShapes) {
        benchmark::RegisterBenchmark((std::string("ParseAndRewrite/") + name).c_str(),
                                     ParseAndRewrite, shape, 16'000'000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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
        store.Transact([&](SettingsEntries& entries) {
            SetProfileInt(entries, kSettingsSection, "Width", 600 + (++value % 2));
        });
    }
}
BENCHMARK(BM_WriteOneSetting)
    ->Arg(4 << 10)
    ->Arg(512 << 10)
    ->Arg(5 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zonero
