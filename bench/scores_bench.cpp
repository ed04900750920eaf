// A family that has played for years leaves a long score history, and the
// game reads it whole at start-up (to know its players) and for every score
// summary. A million records, read back and scanned for the known players,
// against merely reading the file's lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "ratio_report.h"
#include "scores/score_history.h"

using namespace skylore;

namespace {

// SKYLORE_BENCH_RECORDS makes the file smaller, e.g. for a run under callgrind.
int record_count() {
    const char* n = std::getenv("SKYLORE_BENCH_RECORDS");
    return n ? std::max(1, std::atoi(n)) : 1'000'000;
}

// About 300 players: every first name with every family name.
const std::array<const char*, 25> first_names = {
    "Ann",   "Ben",  "Carla", "Dev",   "Elena", "Farid", "Grace", "Hiro",  "Isla",  "Jonas", "Kemi",  "Luca", "Maya",
    "Nils",  "Omar", "Priya", "Quinn", "Rosa",  "Sam",   "Tariq", "Uma",   "Victor", "Wen",  "Yusuf", "Zoe"};
const std::array<const char*, 12> family_names = {"Lee",    "Garcia", "Okafor", "Novak",   "Chen",     "Smith",
                                                  "Haddad", "Silva",  "Kowalski", "O'Neill", "Nakamura", "Brown"};

ScoreRecord random_record(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Some children play far more than others: favour the lower indices.
    const double u = unit(rng);
    const int player = int(u * u * double(first_names.size() * family_names.size()));
    ScoreRecord r;
    r.player_name = std::string(first_names[std::size_t(player) % first_names.size()]) + " " +
                    family_names[std::size_t(player) / first_names.size()];
    char date[11];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", int(rng() % 12 + 1), int(rng() % 28 + 1),
                  int(2019 + rng() % 8));
    r.game_date = date;
    r.level = int(rng() % 9) - 1;
    r.subject = int(rng() % 6);
    if (r.level == -1)
        r.score = 60 + int(rng() % 91);  // an IQ-test result
    else
        r.score = int(rng() % 141) - 10;  // a board's average, a bad game below zero
    return r;
}

// The history file, written once for the whole run and removed at its end.
class HistoryFile {
public:
    HistoryFile() {
        path_ = (std::filesystem::temp_directory_path() / ("skylore_bench_scores_" + std::to_string(::getpid()) + ".txt"))
                    .string();
        std::mt19937 rng(20240314);
        std::string bytes;
        const int records = record_count();
        bytes.reserve(std::size_t(records) * 40);
        for (int i = 0; i < records; ++i) bytes += format_score_line(random_record(rng));
        std::ofstream(path_, std::ios::binary) << bytes;
        size_ = bytes.size();
    }
    ~HistoryFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }
    std::size_t size() const { return size_; }

private:
    std::string path_;
    std::size_t size_ = 0;
};

const HistoryFile& history_file() {
    static const HistoryFile file;
    return file;
}

void BM_GetlineBaseline(benchmark::State& state) {
    const HistoryFile& file = history_file();
    std::size_t lines = 0;
    for (auto _ : state) {
        std::ifstream in(file.path(), std::ios::binary);
        std::string line;
        lines = 0;
        std::size_t bytes = 0;
        while (std::getline(in, line)) {
            ++lines;
            bytes += line.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size()));
}

void BM_ReadScores(benchmark::State& state) {
    const HistoryFile& file = history_file();
    std::size_t records = 0;
    for (auto _ : state) {
        const ScoreHistory history = read_scores(file.path());
        records = history.records.size();
        benchmark::DoNotOptimize(history.records.data());
    }
    state.counters["records"] = double(records);
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size()));
}

void BM_KnownPlayersScan(benchmark::State& state) {
    const HistoryFile& file = history_file();
    std::size_t players = 0;
    for (auto _ : state) {
        const std::vector<std::string> names = known_player_names(read_scores(file.path()).records);
        players = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["players"] = double(players);
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size()));
}

BENCHMARK(BM_GetlineBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnownPlayersScan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    skylore::bench::RatioReporter reporter("BM_GetlineBaseline", {"BM_ReadScores", "BM_KnownPlayersScan"}, 3.0);
    return skylore::bench::run_with_ratios(argc, argv, reporter);
}
