#pragma once
// Speed on this machine says little on another, so every benchmark program
// measures a plain baseline in the same run and states its figures as
// ratios against it. This reporter prints the usual table, remembers each
// benchmark's time per iteration and, at the end, one line per comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

namespace skylore::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `baseline` and each of `compared` are benchmark function names, as
    // given to BENCHMARK(); `goal` is the highest ratio still counted as met
    // (0 for none).
    RatioReporter(std::string baseline, std::vector<std::string> compared, double goal = 0)
        : benchmark::ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          baseline_(std::move(baseline)),
          compared_(std::move(compared)),
          goal_(goal) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double n = double(run.iterations);
            real_[run.run_name.function_name].push_back(run.real_accumulated_time / n);
            cpu_[run.run_name.function_name].push_back(run.cpu_accumulated_time / n);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const double base = median(real_, baseline_), base_cpu = median(cpu_, baseline_);
        if (base <= 0 || base_cpu <= 0) return;
        // On a busy machine the wall-clock time also counts the waits for a
        // core; the CPU time shows the work alone.
        std::printf("\nRatios against %s (median of the repetitions; wall clock and CPU time):\n",
                    baseline_.c_str());
        std::printf("  %-28s %10s %10s %8s %8s\n", "", "wall ms", "cpu ms", "wall", "cpu");
        std::printf("  %-28s %10.3f %10.3f %7.2fx %7.2fx\n", baseline_.c_str(), base * 1e3, base_cpu * 1e3, 1.0, 1.0);
        for (const std::string& name : compared_) {
            const double t = median(real_, name), c = median(cpu_, name);
            if (t <= 0) continue;
            std::printf("  %-28s %10.3f %10.3f %7.2fx %7.2fx", name.c_str(), t * 1e3, c * 1e3, t / base, c / base_cpu);
            if (goal_ > 0) {
                const double ratio = std::max(t / base, c / base_cpu);
                std::printf("  goal %.1fx or less: %s", goal_, ratio <= goal_ ? "met" : "NOT met");
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    using Times = std::map<std::string, std::vector<double>>;
    static double median(const Times& times, const std::string& name) {
        const auto it = times.find(name);
        if (it == times.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    std::string baseline_;
    std::vector<std::string> compared_;
    double goal_;
    Times real_, cpu_;
};

// The game's code slows down far more than the baselines (which live in the
// optimised C++ library) when built without optimisation: say so, since
// such ratios compare with nothing.
inline void note_if_unoptimised() {
#ifndef __OPTIMIZE__
    std::fprintf(stderr,
                 "note: built without optimisation; for figures to compare, build with "
                 "-DCMAKE_BUILD_TYPE=Release\n");
#endif
}

// The body of main() for a program whose benchmarks compare with one baseline.
inline int run_with_ratios(int argc, char** argv, RatioReporter& reporter) {
    note_if_unoptimised();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace skylore::bench
