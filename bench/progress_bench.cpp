// Skylore Progress on a long history: a school computer where 500 children
// have finished a million games. The class table must come within twice the
// time the game itself takes to read the file (read_scores, the baseline,
// measured in the same run), and the window must stay responsive while it
// reads: measured below by a timer that should tick every 2 ms on the
// window's thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "progress/class_table.h"
#include "progress/dates.h"
#include "progress/player_page.h"
#include "ratio_report.h"
#include "scores/score_history.h"

#ifdef SKYLORE_PROGRESS_WINDOW
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "progress/view/progress_window.h"
#endif

using namespace skylore;
using namespace skylore::progress;

namespace {

// SKYLORE_BENCH_RECORDS makes the file smaller, e.g. for a run under callgrind.
int record_count() {
    const char* n = std::getenv("SKYLORE_BENCH_RECORDS");
    return n ? std::max(1, std::atoi(n)) : 1'000'000;
}

// 500 players: every first name with every family name.
const std::array<const char*, 25> first_names = {
    "Ann",   "Ben",  "Carla", "Dev",   "Elena", "Farid", "Grace",  "Hiro", "Isla",  "Jonas", "Kemi", "Luca", "Maya",
    "Nils",  "Omar", "Priya", "Quinn", "Rosa",  "Sam",   "Tariq",  "Uma",  "Victor", "Wen", "Yusuf", "Zo\xc3\xab"};
const std::array<const char*, 20> family_names = {"Lee",     "Garcia",   "Okafor", "Novak",  "Chen",   "Smith", "Haddad",
                                                  "Silva",   "Kowalski", "O'Neill", "Nakamura", "Brown", "M\xc3\xbcller",
                                                  "Rossi",   "Dubois",   "Jensen", "Ivanova", "Kaya",  "Moreau", "Patel"};
constexpr int players = int(first_names.size() * family_names.size());

std::string player_name(int player) {
    return std::string(first_names[std::size_t(player) % first_names.size()]) + " " +
           family_names[std::size_t(player) / first_names.size()];
}

// The file, written once for the whole run and removed at its end. Games run
// in date order over about six school years; some children play far more
// than others, and each stays at a level and subject for a while.
class HistoryFile {
public:
    HistoryFile() {
        path_ = (std::filesystem::temp_directory_path() /
                 ("skylore_progress_bench_" + std::to_string(::getpid()) + ".txt"))
                    .string();
        std::mt19937 rng(20250314);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::array<int, players> level{}, subject{};
        const int records = record_count();
        const DayNumber first_day = day_number(2019, 9, 2);
        std::string bytes;
        bytes.reserve(std::size_t(records) * 40);
        for (int i = 0; i < records; ++i) {
            const double u = unit(rng);
            const int p = int(u * u * players);
            if (level[std::size_t(p)] == 0 || rng() % 40 == 0) {
                level[std::size_t(p)] = int(rng() % 9) - 1;
                subject[std::size_t(p)] = int(rng() % 6);
            }
            ScoreRecord r;
            r.player_name = player_name(p);
            const std::string iso = iso_date(first_day + int(std::int64_t(i) * 2200 / records));
            r.game_date = iso.substr(5, 2) + "-" + iso.substr(8, 2) + "-" + iso.substr(0, 4);
            r.level = level[std::size_t(p)] == 0 ? 1 : level[std::size_t(p)];
            r.subject = subject[std::size_t(p)];
            r.score = r.level == -1 ? 5 * int(rng() % 21) : int(rng() % 141) - 10;
            bytes += format_score_line(r);
            if (p == 0) ++busiest_games_;
            if (p == players / 2) ++typical_games_;
        }
        std::ofstream(path_, std::ios::binary) << bytes;
        size_ = bytes.size();
    }
    ~HistoryFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }
    std::size_t size() const { return size_; }
    int busiest_games() const { return busiest_games_; }
    int typical_games() const { return typical_games_; }

private:
    std::string path_;
    std::size_t size_ = 0;
    int busiest_games_ = 0;
    int typical_games_ = 0;
};

const HistoryFile& history_file() {
    static const HistoryFile file;
    return file;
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

// What the window's reading does: the file read, then the table built.
void BM_ClassTable(benchmark::State& state) {
    const HistoryFile& file = history_file();
    std::size_t rows = 0;
    for (auto _ : state) {
        const ScoreHistory history = read_scores(file.path());
        const ClassTable table = build_class_table(history);
        rows = table.rows.size();
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.counters["players"] = double(rows);
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size()));
}

// The table alone, from records already read.
void BM_ClassTableFromRecords(benchmark::State& state) {
    const ScoreHistory history = read_scores(history_file().path());
    for (auto _ : state) {
        const ClassTable table = build_class_table(history);
        benchmark::DoNotOptimize(table.rows.data());
    }
}

// Opening the page of the child who played most, from records already read.
void BM_PlayerPage(benchmark::State& state) {
    const ScoreHistory history = read_scores(history_file().path());
    const std::string name = player_name(0);
    int games = 0;
    for (auto _ : state) {
        const PlayerPage page = build_player_page(history.records, name);
        games = page.games;
        benchmark::DoNotOptimize(page.levels.data());
    }
    state.counters["games"] = double(games);
}

BENCHMARK(BM_ReadScores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassTableFromRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerPage)->Unit(benchmark::kMillisecond);

#ifdef SKYLORE_PROGRESS_WINDOW

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The longest gap between the ticks of a 2 ms timer on the window's thread
// while `work` runs its course; `done` says when it has.
template <typename Start, typename Done>
double longest_stall(Start start, Done done) {
    QTimer ticker;
    ticker.setInterval(2);
    auto last = std::chrono::steady_clock::now();
    double longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, ms_since(last));
        last = std::chrono::steady_clock::now();
    });
    ticker.start();
    last = std::chrono::steady_clock::now();
    start();
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    longest = std::max(longest, ms_since(last));
    return longest;
}

// The window, measured in a timed run of its own after the benchmarks.
void measure_window(const std::string& path, double read_ms) {
    const int runs = 5;
    std::vector<double> idle, reading, rereading, on_thread, opening, opening_typical, whole;
    for (int run = 0; run < runs; ++run) {
        // An idle window's own gaps: the floor of what a timer can show here.
        const auto idle_start = std::chrono::steady_clock::now();
        idle.push_back(longest_stall([] {}, [&] { return ms_since(idle_start) > 150; }));

        bool loaded = false;
        std::unique_ptr<ProgressWindow> window;
        const auto load_start = std::chrono::steady_clock::now();
        reading.push_back(longest_stall(
            [&] {
                window = std::make_unique<ProgressWindow>(QString::fromStdString(path));
                QObject::connect(window.get(), &ProgressWindow::class_loaded, [&] { loaded = true; });
                window->resize(800, 600);
                window->show();
            },
            [&] { return loaded; }));
        whole.push_back(ms_since(load_start));

        // Reading again (F5) in a window already shown: the table replaced.
        loaded = false;
        rereading.push_back(longest_stall([&] { window->reload(); }, [&] { return loaded; }));

        // The same reading done on the window's thread instead.
        const auto sync_start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(read_class(path).get());
        on_thread.push_back(ms_since(sync_start));

        bool opened = false;
        opening.push_back(longest_stall(
            [&] { opened = window->open_player_named(QString::fromStdString(player_name(0))); }, [&] { return true; }));
        if (!opened) std::fprintf(stderr, "progress_bench: the busiest player has no page\n");
        opening_typical.push_back(longest_stall(
            [&] { opened = window->open_player_named(QString::fromStdString(player_name(players / 2))); },
            [&] { return true; }));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("\nThe window (offscreen, median of %d runs; ratios against read_scores, %.1f ms):\n", runs, read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "from opening the window to the table shown", median(whole),
                median(whole) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "longest stall of the window while it reads (worker thread)",
                median(reading), median(reading) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "longest stall while it reads again (F5)", median(rereading),
                median(rereading) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "the stall if it read on the window's thread instead", median(on_thread),
                median(on_thread) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "longest stall of an idle window (the timer's floor)", median(idle),
                median(idle) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "opening the busiest player's page (charts drawn)", median(opening),
                median(opening) / read_ms);
    std::printf("  %-58s %9.1f ms %7.2fx\n", "opening a player's page from the middle of the class",
                median(opening_typical), median(opening_typical) / read_ms);
    std::fflush(stdout);
}

#endif

}  // namespace

int main(int argc, char** argv) {
    skylore::bench::RatioReporter reporter("BM_ReadScores", {"BM_ClassTable", "BM_ClassTableFromRecords", "BM_PlayerPage"},
                                           2.0);
    const int status = skylore::bench::run_with_ratios(argc, argv, reporter);
#ifdef SKYLORE_PROGRESS_WINDOW
    if (status == 0 && !std::getenv("SKYLORE_BENCH_NO_WINDOW")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QApplication application(argc, argv);
        const std::string& path = history_file().path();
        std::vector<double> reads;
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(read_scores(path).records.data());
            reads.push_back(ms_since(start));
        }
        std::sort(reads.begin(), reads.end());
        const double read_ms = reads[reads.size() / 2];
        measure_window(path, read_ms);
    }
#endif
    std::printf("games of the busiest player: %d; of the player from the middle: %d\n", history_file().busiest_games(),
                history_file().typical_games());
    return status;
}
