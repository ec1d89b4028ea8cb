// Loading a language file into the lookup table.
//
// The file is built from the shipped English texts (every file of
// data/Localization/en_US, keys made unique), repeated up to about 4 MB,
// the size of a language once every area is written. Counters:
//   bytes_per_second   file bytes turned into table entries per second
//   time_per_byte      the same as time per byte (at 3 GHz and ~3
//                      instructions a cycle, 10 ns/byte is ~30 instructions a byte)
// BM_NlohmannReference parses the same text with the general JSON reader,
// for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/json.h"
#include "shell/localization/localization_date.h"

namespace {

// The data folder: $TAVELLE_DATA, else the one of this source tree.
std::filesystem::path dataFolder() {
    if (const char* d = std::getenv("TAVELLE_DATA")) return d;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

const std::string& bigLanguageFile() {
    static const std::string text = [] {
        std::vector<std::pair<std::string, std::string>> items;
        const std::filesystem::path dir = dataFolder() / "Localization" / "en_US";
        for (auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            if (auto date = tavelle::ParseLocalizationDate(ss.str(), entry.path().string()))
                for (auto& it : date->items) items.emplace_back(it.k, it.v);
        }
        if (items.empty()) items.emplace_back("Music", "Music");
        engine::Json doc = {{"items", engine::Json::array()}};
        for (int round = 0; doc.dump().size() < (4u << 20); ++round)
            for (auto& [k, v] : items)
                doc["items"].push_back({{"k", k + "#" + std::to_string(round)}, {"v", v}});
        return doc.dump(1);
    }();
    return text;
}

void report(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    // Seconds per byte, printed with its SI prefix ("3.1n" is 3.1 ns).
    state.counters["time_per_byte"] = benchmark::Counter(
        double(state.iterations()) * double(bytes),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LoadLanguageFile(benchmark::State& state) {
    const std::string& text = bigLanguageFile();
    size_t entries = 0;
    for (auto _ : state) {
        tavelle::LocalizedTable table;
        table.reserve(text.size() / 64);
        auto error = tavelle::ReadLanguageFile(text, "bench.json", table);
        if (error) state.SkipWithError(error->c_str());
        entries = table.size();
        benchmark::DoNotOptimize(table);
    }
    report(state, text.size());
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_LoadLanguageFile)->Unit(benchmark::kMillisecond);

void BM_NlohmannReference(benchmark::State& state) {
    const std::string& text = bigLanguageFile();
    for (auto _ : state) {
        tavelle::LocalizedTable table;
        auto doc = engine::Json::parse(text);
        for (auto& it : doc["items"])
            table.try_emplace(it["k"].get<std::string>(), it["v"].get<std::string>());
        benchmark::DoNotOptimize(table);
    }
    report(state, text.size());
}
BENCHMARK(BM_NlohmannReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
