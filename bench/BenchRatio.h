#pragma once

// Shared by the benchmark programs. A benchmark times our code and the raw library's in alternating
// chunks on the same world (so that both see the same machine load) and reports the two as counters; the
// reporter prints the ratio of each run at the end.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace bench
{

// Wall-clock seconds one call of `work` takes.
template <class F> double SecondsOf(F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
            {
                const auto ours = run.counters.find("ours_us"), raw = run.counters.find("raw_us");
                if (ours != run.counters.end() && raw != run.counters.end() && raw->second.value > 0.0)
                    _ratios[BaseName(run.benchmark_name())] = ours->second.value / raw->second.value;
                for (const auto& [name, counter] : run.counters)
                    _counters[BaseName(run.benchmark_name()) + "." + name] = counter.value;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: ours / raw = R (goal <= G)" for a run and returns whether the goal was met.
    bool PrintRatio(const std::string& label, const std::string& run, double goal) const
    {
        const auto found = _ratios.find(run);
        if (found == _ratios.end())
        {
            std::printf("%s: not measured (filtered out?)\n", label.c_str());
            return true;
        }
        std::printf("%s: ours / raw = %.3f (goal <= %.2f)%s\n", label.c_str(), found->second, goal,
                    found->second <= goal ? "" : "  ABOVE GOAL");
        return found->second <= goal;
    }

    // Prints "label: ours / raw = R (no goal)": a figure kept for the record beside a goal's.
    void PrintRecord(const std::string& label, const std::string& run) const
    {
        const auto found = _ratios.find(run);
        if (found == _ratios.end())
            std::printf("%s: not measured (filtered out?)\n", label.c_str());
        else
            std::printf("%s: ours / raw = %.3f (no goal)\n", label.c_str(), found->second);
    }

    // The same for a ratio that a run reports as its own counter (a scale against a smaller scale, say).
    bool PrintCounterRatio(const std::string& label, const std::string& run, const std::string& counter,
                           double goal) const
    {
        const auto found = _counters.find(run + "." + counter);
        if (found == _counters.end())
        {
            std::printf("%s: not measured (filtered out?)\n", label.c_str());
            return true;
        }
        std::printf("%s: ratio = %.3f (goal <= %.2f)%s\n", label.c_str(), found->second, goal,
                    found->second <= goal ? "" : "  ABOVE GOAL");
        return found->second <= goal;
    }

    // Prints "label: ratio = R (no goal)" for a counter kept for the record.
    void PrintCounterRecord(const std::string& label, const std::string& run, const std::string& counter) const
    {
        const auto found = _counters.find(run + "." + counter);
        if (found == _counters.end())
            std::printf("%s: not measured (filtered out?)\n", label.c_str());
        else
            std::printf("%s: ratio = %.3f (no goal)\n", label.c_str(), found->second);
    }

private:
    // "BM_X/25/min_time:1.000" is keyed as "BM_X/25".
    static std::string BaseName(const std::string& name)
    {
        const auto option = name.find("/min_time:");
        return option == std::string::npos ? name : name.substr(0, option);
    }

    std::map<std::string, double> _ratios;
    std::map<std::string, double> _counters;
};

// Accumulates the time of alternating chunks of our code and the raw library's.
class SplitTimer
{
public:
    template <class F> void Ours(F&& work) { _ours += Time(work); }
    template <class F> void Raw(F&& work) { _raw += Time(work); }
    // Microseconds a step, for `steps` steps of each.
    void Report(benchmark::State& state, long steps) const
    {
        if (steps <= 0)
            return;
        state.counters["ours_us"] = _ours / static_cast<double>(steps) * 1e6;
        state.counters["raw_us"] = _raw / static_cast<double>(steps) * 1e6;
        state.counters["ratio"] = _raw > 0.0 ? _ours / _raw : 0.0;
    }

private:
    template <class F> static double Time(F& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double _ours = 0.0;
    double _raw = 0.0;
};

} // namespace bench
