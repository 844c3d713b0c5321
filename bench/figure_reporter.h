#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Keeps each benchmark's real time per iteration in milliseconds, so a run can end with its
// figures and ratios side by side.
class FigureReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> milliseconds;

    bool has(const std::string& name) const { return milliseconds.count(name) && milliseconds.at(name) > 0; }
    double at(const std::string& name) const { return milliseconds.at(name); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                milliseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // A benchmark's name, the figure it gives and the target, as scripts/bench puts them in its table.
    struct Figure
    {
        const char* name;
        const char* what;
        const char* target;
    };

    // One line "what: N ms (target: T)" for each benchmark that ran; a time under a millisecond
    // in microseconds, so that none is printed as 0.000 ms.
    void printFigures(std::initializer_list<Figure> figures) const
    {
        for (const Figure& f : figures)
            if (has(f.name))
                std::printf("%s: %s (target: %s)\n", f.what, shownTime(at(f.name)).c_str(), f.target);
    }

    // A figure measured against its floor in the same run.
    struct Ratio
    {
        const char* what;
        const char* name;  // the benchmark measured
        const char* floor; // the benchmark it is held against
        const char* floorWhat;
        const char* target;
    };

    // One line "what: N ms against M ms (floor): R times (target: T)" for each ratio whose two
    // benchmarks ran, as scripts/bench-processes prints the whole processes' ratios.
    void printRatios(std::initializer_list<Ratio> ratios) const
    {
        for (const Ratio& r : ratios)
            if (has(r.name) && has(r.floor))
                std::printf("%s: %s against %s (%s): %.2f times (target: %s)\n", r.what,
                            shownTime(at(r.name)).c_str(), shownTime(at(r.floor)).c_str(), r.floorWhat,
                            at(r.name) / at(r.floor), r.target);
    }

    static std::string shownTime(double milliseconds)
    {
        char text[32];
        if (milliseconds < 1)
            std::snprintf(text, sizeof text, "%.1f µs", milliseconds * 1000);
        else
            std::snprintf(text, sizeof text, "%.3f ms", milliseconds);
        return text;
    }
};

// The body of a benchmark program's main(): runs the benchmarks the command line chooses, then
// `report` prints the figures from their times. The caller makes the Qt application first.
inline int runBenchmarks(int& argc, char** argv, const std::function<void(const FigureReporter&)>& report)
{
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}
