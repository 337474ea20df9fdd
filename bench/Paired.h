#pragma once
// Measures a piece of the engine beside its floor (the least work that gives the same output) in one
// benchmark: each round times a few runs of each, back to back, and the figures are medians over the rounds:
// the engine's time, the floor's time and the per-round ratio. The benchmark's own time column is the
// engine's; the counters "now_us", "floor_us", "ratio" and "target" sit beside it, and one line per figure
// goes to the standard error stream, so a run prints each ratio beside its floor.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace vk::bench {

struct PairedFigures {
    double now = 0;    // seconds per run
    double floor = 0;  // seconds per run
    double ratio = 0;
};

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds per call of `fn`, over `runs` calls.
template <typename Fn>
double TimeRuns(Fn&& fn, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) fn();
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

// Runs one round per benchmark iteration (manual time: the engine's share), alternating which side goes
// first.
template <typename Now, typename Floor>
PairedFigures MeasurePaired(benchmark::State& state, Now&& now, Floor&& floor, int runsPerRound) {
    std::vector<double> nows, floors, ratios;
    bool nowFirst = true;
    for (auto _ : state) {
        double n = 0, f = 0;
        if (nowFirst) {
            n = TimeRuns(now, runsPerRound);
            f = TimeRuns(floor, runsPerRound);
        } else {
            f = TimeRuns(floor, runsPerRound);
            n = TimeRuns(now, runsPerRound);
        }
        nowFirst = !nowFirst;
        nows.push_back(n);
        floors.push_back(f);
        ratios.push_back(f > 0 ? n / f : 0);
        state.SetIterationTime(n);
    }
    return {Median(nows), Median(floors), Median(ratios)};
}

// The counters and the printed line; `target` 0 means none.
inline void Report(benchmark::State& state, const std::string& figure, const PairedFigures& f,
                   double target) {
    state.counters["now_us"] = f.now * 1e6;
    state.counters["floor_us"] = f.floor * 1e6;
    state.counters["ratio"] = f.ratio;
    if (target > 0) state.counters["target"] = target;
    std::fprintf(stderr, "%-44s now %10.1f us  floor %10.1f us  ratio %5.2fx%s\n", figure.c_str(),
                 f.now * 1e6, f.floor * 1e6, f.ratio,
                 target > 0 ? (" (target <= " + std::to_string(target).substr(0, 4) + "x)").c_str() : "");
}

}  // namespace vk::bench
