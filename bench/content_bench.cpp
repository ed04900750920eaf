// What the game's start-up and the essay boxes pay for their text: the
// content file and all 38 essays loaded and cut up, against merely reading
// the same 39 files' bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/content_database.h"
#include "content/essay.h"
#include "ratio_report.h"

using namespace skylore;

namespace {

const std::string data_dir = SKYLORE_DATA_DIR;

std::vector<std::string> all_paths() {
    std::vector<std::string> paths{data_dir + "/" + content_file_name};
    for (int n = 1; n <= objects_in_game; ++n) paths.push_back(data_dir + "/" + essay_file_name(n));
    return paths;
}

// The plainest way to get a file's bytes into memory.
std::string read_bytes(const std::string& path) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char buffer[1 << 14];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

void BM_ReadFileBytes(benchmark::State& state) {
    const std::vector<std::string> paths = all_paths();
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const std::string& path : paths) {
            std::string bytes = read_bytes(path);
            total += bytes.size();
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.counters["files"] = double(paths.size());
    state.counters["bytes"] = double(total);
    if (total == 0) state.SkipWithError("no data files found in " SKYLORE_DATA_DIR);
}

void BM_LoadContentAndEssays(benchmark::State& state) {
    // The tables are large; one lives for the run as it does in the game.
    auto db = std::make_unique<ContentDatabase>();
    int paragraphs = 0;
    try {
        for (auto _ : state) {
            *db = ContentDatabase{};
            set_fixed_tables(*db);
            load_content(*db, data_dir + "/" + content_file_name);
            paragraphs = 0;
            for (int n = 1; n <= objects_in_game; ++n) {
                const EssayText essay = load_essay(n, data_dir);
                paragraphs += essay.paragraph_count;
                benchmark::DoNotOptimize(essay.display_text.data());
            }
            benchmark::DoNotOptimize(db.get());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["objects"] = db->objects_in_file;
    state.counters["paragraphs"] = paragraphs;
}

BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadContentAndEssays)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    skylore::bench::RatioReporter reporter("BM_ReadFileBytes", {"BM_LoadContentAndEssays"});
    return skylore::bench::run_with_ratios(argc, argv, reporter);
}
